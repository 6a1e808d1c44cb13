/*
 * Checks the local cloud back-end: start-up, anonymous sign-in, the session kept between launches
 * and the stored player data, with damaged and refused cases. Its tasks are already complete when
 * returned, so the helpers unwrap them on the spot without running frames, and a failure is a
 * faulted task whose exception carries a code. Initialize has to come before sign-in, and sign-in
 * before saving data; breaking that order has its own error codes. Sign in with Apple differs: its
 * callbacks arrive on a frame.
 */
#include "engine/services/Cloud.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace {

using namespace eng;
namespace fs = std::filesystem;

// A data folder of its own for each test; the stored settings live there too, so a second
// LocalCloud over the same folder is the next launch of the game.
class CloudTest : public ::testing::Test {
 protected:
  // The process id and the test name keep test processes running side by side out of each other's
  // folders. The folder is emptied first because an earlier run with the same process id may have
  // left one behind.
  CloudTest() {
    dir = fs::temp_directory_path() / ("match3-cloud-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    Prefs().OpenDataDirectory(dir.string());
  }
  ~CloudTest() override {
    // Moves the settings off the folder before it is deleted, so that they no longer use files
    // inside it.
    Prefs().Open(":memory:");
    fs::remove_all(dir);
  }

  // Awaits a task that completes at once (the local back-end answers without waiting).
  template <class T>
  static T Await(Task<T> task) {
    EXPECT_TRUE(task.IsCompleted());
    // Throws if the task faulted, so an unexpected error fails the calling test instead of passing
    // unnoticed.
    return task.GetResult();
  }
  static void Await(Task<void> task) {
    EXPECT_TRUE(task.IsCompleted());
    task.GetResult();
  }
  // Returns the code of the cloud error a faulted task carries. If nothing is thrown, the value
  // returned at the end is only a filler: the failure recorded before it fails the test even where
  // StorageFailed was expected.
  static CloudError ErrorOf(Task<void> task) {
    EXPECT_TRUE(task.IsFaulted());
    try {
      task.GetResult();
    } catch (const CloudException& e) {
      return e.code();
    }
    ADD_FAILURE() << "no cloud error";
    return CloudError::StorageFailed;
  }
  // Initializes but does not sign in. The result can still be signed in, when the settings hold a
  // session from an earlier launch.
  std::unique_ptr<LocalCloud> Launch() {
    auto cloud = std::make_unique<LocalCloud>(dir.string());
    Await(cloud->Initialize("production"));
    return cloud;
  }

  // As a member it is built before the constructor's body and destroyed after the destructor's, so
  // it is alive whenever those two use Prefs().
  Engine engine;
  fs::path dir;
};

TEST_F(CloudTest, StartUpCompletesEvenWhenTheBackEndCannotBeReached) {
  // The second argument switches on chosen faults; here initialization fails while the others stay
  // off.
  LocalCloud cloud(dir.string(), {.initialize = true});
  std::string failure;
  auto sub = cloud.initializationFailed.Subscribe([&](const std::string& why) { failure = why; });
  Task<void> start = cloud.Initialize("production");
  EXPECT_TRUE(start.IsCompleted()) << "whoever waits for the start-up goes on";
  EXPECT_EQ(ErrorOf(std::move(start)), CloudError::InitializationFailed);
  EXPECT_FALSE(failure.empty());
  EXPECT_FALSE(cloud.IsInitialized());
  // Reports the missing start-up rather than a failed sign-in, since the sign-in is never
  // attempted.
  EXPECT_EQ(ErrorOf(cloud.SignInAnonymously()), CloudError::NotInitialized);

  LocalCloud working(dir.string());
  int started = 0;
  auto ok = working.initialized.Subscribe([&](const Unit&) { ++started; });
  Await(working.Initialize("production"));
  EXPECT_TRUE(working.IsInitialized());
  EXPECT_EQ(working.environment(), "production");
  EXPECT_EQ(started, 1);
}

TEST_F(CloudTest, AnonymousSignInMakesThePlayerOnceAndKeepsItAcrossLaunches) {
  log::LogCapture log;
  auto first = Launch();
  EXPECT_FALSE(first->IsSignedIn());
  EXPECT_EQ(first->PlayerId(), "");
  int signedIn = 0;
  auto sub = first->signedIn.Subscribe([&](const Unit&) { ++signedIn; });
  Await(first->SignInAnonymously());
  EXPECT_EQ(signedIn, 1);
  ASSERT_TRUE(first->IsAuthorized());
  const std::string id = first->PlayerId();
  const std::string token = first->AccessToken();
  EXPECT_EQ(id.size(), 24u);
  // The token names its player for the competition server: "<player id>.<64 hex digits>".
  ASSERT_EQ(token.size(), 24u + 1 + 64);
  // The first 25 characters are the 24 of the id and the dot. The search on the next line starts
  // right after them and accepts lower-case hex digits only.
  EXPECT_EQ(token.substr(0, 25), id + ".");
  EXPECT_EQ(token.find_first_not_of("0123456789abcdef", 25), std::string::npos);
  Await(first->SignInAnonymously());
  EXPECT_EQ(first->PlayerId(), id) << "signing in again keeps the player";

  // The next launch (the stored settings reopened) finds the player signed in: no new request.
  first.reset();
  // Switching to memory and back makes the settings read the folder again, so the session found
  // below comes from disk and not from values still held in memory.
  Prefs().Open(":memory:");
  Prefs().OpenDataDirectory(dir.string());
  auto second = Launch();
  EXPECT_TRUE(second->IsSignedIn());
  EXPECT_EQ(second->PlayerId(), id);
  EXPECT_EQ(second->AccessToken(), token);
  EXPECT_EQ(second->signInRequests(), 0);

  // The capture spans both launches, so neither signing in nor restoring the session may write the
  // id or the token to the log.
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find(id), std::string::npos) << line;
    EXPECT_EQ(line.find(token), std::string::npos) << line;
  }

  // Signing out with the credentials forgets the player; the next sign-in is a new one.
  int signedOut = 0;
  auto out = second->signedOut.Subscribe([&](const Unit&) { ++signedOut; });
  second->SignOut(true);
  EXPECT_EQ(signedOut, 1);
  EXPECT_FALSE(second->IsSignedIn());
  EXPECT_EQ(second->AccessToken(), "");
  EXPECT_FALSE(Prefs().HasKey(LocalCloud::kAccessTokenKey));
  Await(second->SignInAnonymously());
  EXPECT_NE(second->PlayerId(), id);
  EXPECT_NE(second->AccessToken(), token);
}

// A stored token without the player's id in front is still accepted. The player stays the same,
// but the token is replaced by a new one and stored in the named form.
TEST_F(CloudTest, ASessionKeptWithABareSecretKeepsItsPlayerAndGetsATokenThatNamesIt) {
  const std::string secret = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
  Prefs().SetString(LocalCloud::kPlayerIdKey, "Player1");
  Prefs().SetString(LocalCloud::kAccessTokenKey, secret);
  log::LogCapture log;
  auto cloud = Launch();
  ASSERT_TRUE(cloud->IsSignedIn());
  EXPECT_EQ(cloud->PlayerId(), "Player1");
  const std::string token = cloud->AccessToken();
  // rfind with position 0 tests whether the text starts with the prefix. "Player1." is 8
  // characters long, so substr(8) is the part after the dot.
  EXPECT_EQ(token.rfind("Player1.", 0), 0u) << "the competition server reads the player from it";
  // The old secret is not simply given a prefix; a new one takes its place.
  EXPECT_NE(token.substr(8), secret);
  EXPECT_EQ(Prefs().GetString(LocalCloud::kAccessTokenKey), token);
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find(token.substr(8)), std::string::npos) << line;
  // The renewed token is kept: the next launch signs in with it unchanged.
  cloud.reset();
  EXPECT_EQ(Launch()->AccessToken(), token);
}

TEST_F(CloudTest, ADamagedKeptSessionIsDroppedAndAFailedSignInLeavesNoPlayer) {
  // Among the cases are an id with path characters, which matters because the id becomes the name
  // of the player's record file, a token of the wrong shape, and a well-formed token that names a
  // different player than the stored id.
  const std::pair<const char*, const char*> damaged[] = {
      {"ab/../cd", "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"},
      {"Player1", "not-a-token"},
      {"Player1", "Player2.0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"},
      {"", ""},
  };
  for (const auto& [id, token] : damaged) {
    Prefs().SetString(LocalCloud::kPlayerIdKey, id);
    Prefs().SetString(LocalCloud::kAccessTokenKey, token);
    log::LogCapture log;
    auto cloud = Launch();
    EXPECT_FALSE(cloud->IsSignedIn()) << id;
    EXPECT_TRUE(log.Contains("damaged")) << id;
    // The bad session is removed, not just ignored, so the next launch does not meet it again.
    EXPECT_FALSE(Prefs().HasKey(LocalCloud::kPlayerIdKey));
  }
  // Only sign-in is made to fail, so Initialize still succeeds and the error below must come from
  // the sign-in itself.
  LocalCloud refusing(dir.string(), {.signIn = true});
  Await(refusing.Initialize("production"));
  std::string failure;
  auto sub = refusing.signInFailed.Subscribe([&](const std::string& why) { failure = why; });
  EXPECT_EQ(ErrorOf(refusing.SignInAnonymously()), CloudError::SignInFailed);
  EXPECT_FALSE(failure.empty());
  EXPECT_FALSE(refusing.IsSignedIn());
  EXPECT_FALSE(Prefs().HasKey(LocalCloud::kPlayerIdKey));
}

TEST_F(CloudTest, LinkingToAPlatformAccountIsUnavailable) {
  auto cloud = Launch();
  Await(cloud->SignInAnonymously());
  const std::string id = cloud->PlayerId();
  for (Task<void> (LocalCloud::*call)(std::string) : {&LocalCloud::LinkWithApple, &LocalCloud::SignInWithApple}) {
    // unique_ptr has no ->* operator, so the object is dereferenced before the member pointer is
    // applied.
    Task<void> t = ((*cloud).*call)("apple-identity-token");
    ASSERT_TRUE(t.IsFaulted());
    try {
      t.GetResult();
    } catch (const CloudException& e) {
      EXPECT_EQ(e.code(), CloudError::Unavailable);
      EXPECT_EQ(e.kind(), CloudException::Kind::Authentication);
    }
  }
  // The refused calls leave the anonymous session as it was.
  EXPECT_TRUE(cloud->IsSignedIn());
  EXPECT_EQ(cloud->PlayerId(), id);
}

TEST_F(CloudTest, SignInWithAppleOnThisMachineAnswersWithAnErrorLater) {
  struct Case {
    std::unique_ptr<AppleSignIn> signIn;
    std::optional<std::string> token;  // of a success
    bool error;
  };
  // Success is decided by the absence of an error, not by the token: the third case succeeds
  // without one, and in the last the scripted error wins over the credential.
  Case cases[] = {
      {std::make_unique<UnavailableAppleSignIn>(), std::nullopt, true},
      {std::make_unique<ScriptedAppleSignIn>(SignInCredential{std::vector<std::uint8_t>{'t', 'o', 'k'}}), "tok", false},
      {std::make_unique<ScriptedAppleSignIn>(SignInCredential{}), std::nullopt, false},
      {std::make_unique<ScriptedAppleSignIn>(SignInCredential{}, "cancelled"), std::nullopt, true},
  };
  for (Case& c : cases) {
    bool succeeded = false, failed = false;
    std::optional<std::string> token;
    // The callbacks hold references to locals of this pass, so the frame that runs them has to
    // come before the pass ends.
    c.signIn->Login(
        [&](const SignInCredential& cred) {
          succeeded = true;
          if (cred.appleIdentityToken) token = std::string(cred.appleIdentityToken->begin(), cred.appleIdentityToken->end());
        },
        [&](const std::string& error) { failed = !error.empty(); });
    EXPECT_FALSE(succeeded || failed) << "the answer comes on the frame loop";
    engine.Frame();
    EXPECT_EQ(failed, c.error);
    EXPECT_EQ(succeeded, !c.error);
    EXPECT_EQ(token, c.token);
  }
}

TEST_F(CloudTest, PlayerDataIsKeptInTheDataFolderPerPlayer) {
  auto cloud = Launch();
  EXPECT_EQ(ErrorOf(cloud->SavePlayerData({{"next_level", std::int64_t{3}}})), CloudError::NotSignedIn);
  Await(cloud->SignInAnonymously());
  Await(cloud->SavePlayerData({{"next_level", std::int64_t{12}}, {"Stars", std::string("[0,3,2]")}}));
  // A save merges into the record: next_level goes from 12 to 13, num_coins is added and Stars
  // stays. 9000000000 is above the 32-bit range, so it shows that values keep their full 64 bits.
  Await(cloud->SavePlayerData({{"num_coins", std::int64_t{9000000000}}, {"next_level", std::int64_t{13}}}));
  const fs::path record = dir / "cloud" / (cloud->PlayerId() + ".json");
  EXPECT_TRUE(fs::exists(record));

  // No sign-in is needed here, because the launch restores the session from the settings.
  auto again = Launch();
  const PlayerData data = Await(again->LoadAllPlayerData());
  EXPECT_EQ(data, (PlayerData{{"Stars", std::string("[0,3,2]")},
                             {"next_level", std::int64_t{13}},
                             {"num_coins", std::int64_t{9000000000}}}));

  // A record that is not ours to read is an error on load; a save keeps it aside and starts anew.
  for (const char* text : {"{not json", "[1,2]", R"({"next_level": 1.5})", R"({"a": {"b": 1}})"}) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the load. The four texts are broken syntax, a list instead of an object, a fractional number
    // and a nested object.
    std::ofstream(record) << text;
    Task<PlayerData> load = again->LoadAllPlayerData();
    ASSERT_TRUE(load.IsFaulted()) << text;
    try {
      load.GetResult();
    } catch (const CloudException& e) {
      EXPECT_EQ(e.code(), CloudError::InvalidData) << text;
    }
  }
  log::LogCapture log;
  Await(again->SavePlayerData({{"next_level", std::int64_t{14}}}));
  EXPECT_TRUE(log.Contains("moved aside"));
  EXPECT_TRUE(fs::exists(record.string() + ".damaged"));
  // Only the new key is there: nothing from the damaged record is carried over.
  EXPECT_EQ(Await(again->LoadAllPlayerData()), (PlayerData{{"next_level", std::int64_t{14}}}));

  again->faults.storage = true;
  EXPECT_EQ(ErrorOf(again->SavePlayerData({{"next_level", std::int64_t{15}}})), CloudError::StorageFailed);
  again->faults.storage = false;
  // The failed save of 15 left the record at 14.
  EXPECT_EQ(Await(again->LoadAllPlayerData()), (PlayerData{{"next_level", std::int64_t{14}}}));
}

TEST_F(CloudTest, WithoutAFolderPlayerDataStaysInMemory) {
  // Built without a folder, although the fixture has one, so the last check can show that nothing
  // was written there.
  LocalCloud cloud;
  Await(cloud.Initialize("production"));
  Await(cloud.SignInAnonymously());
  Await(cloud.SavePlayerData({{"UsernameProfile_Key", std::string("Ann")}}));
  EXPECT_EQ(Await(cloud.LoadAllPlayerData()), (PlayerData{{"UsernameProfile_Key", std::string("Ann")}}));
  EXPECT_FALSE(fs::exists(dir / "cloud"));
}

TEST(CloudValues, ReadAsIntegersOrTexts) {
  EXPECT_EQ(CloudInt(std::int64_t{7}), 7);
  EXPECT_EQ(CloudInt(std::string("-12")), -12);
  // The whole text has to be a number; "12x" gives no value rather than 12.
  EXPECT_EQ(CloudInt(std::string("12x")), std::nullopt);
  EXPECT_EQ(CloudInt(std::string("")), std::nullopt);
  EXPECT_EQ(CloudText(std::int64_t{-3}), "-3");
  EXPECT_EQ(CloudText(std::string("[0,3]")), "[0,3]");
}

}  // namespace
