/*
 * Waits for the cloud services at start-up, signs in anonymously when no session exists, and moves
 * between that account and one tied to an Apple identity. The stored ExternalLogin flag ties the
 * parts together: the sign-in paths set it to 1, signing out sets it to 0, and saving does nothing
 * while it is 0. Progress travels as one record, which BuildRecord makes from the stored settings,
 * ReadRecord checks without changing anything, and ApplyRecord writes back. A restore ends in a
 * game restart, so whatever follows a load must allow for it.
 */
#include "game/ProfileManager.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/Cloud.h"
#include "engine/services/Services.h"
#include "framework/BaseScene.h"
#include "board/model/GameConfiguration.h"
#include "engine/json/Value.h"
#include "engine/storage/Settings.h"
#include "game/CloudServiceManager.h"
#include "game/GameRestart.h"
#include "game/ZiraziRoravManager.h"
#include "game/LumoraAnalytics.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"

namespace {

eng::Cloud& Cloud() { return eng::Services::Get().cloud(); }

std::string KindOf(const eng::CloudException& e) {
  return e.kind() == eng::CloudException::Kind::Authentication ? "authentication" : "request";
}

}  // namespace

void ProfileManager::Start() {
  eng::GameObject::DontDestroyOnLoad(gameObject());
  Init().Forget();
}

bool ProfileManager::IsUserSignedIn() { return StoredKeys::ExternalLogin.Get() != 0; }

eng::Task<void> ProfileManager::Init() {
  // The component may be destroyed while the task waits for the cloud services. The reference then
  // tests false, and the task stops before it stores subscriptions in members that are gone.
  eng::Ref<ProfileManager> self(this);
  if (CloudServiceManager* cloudManager = screens::Find<CloudServiceManager>()) {
    co_await cloudManager->WaitInitialization();
  } else {
    eng::log::Error("sign-in: no cloud services manager; signing in without waiting for the start-up");
  }
  if (!self) co_return;
  // The four subscriptions are made before the sign-in below, so the events it raises already
  // reach the log. They are kept in members because they have to outlast this task.
  eng::Cloud& cloud = Cloud();
  // The player id is not written to the log, nor is the token.
  signedIn_ = cloud.signedIn.Subscribe([](const eng::Unit&) { eng::log::Info("PlayerID: (not logged)"); });
  signInFailed_ = cloud.signInFailed.Subscribe([](const std::string& why) { eng::log::Error("sign-in failed: {}", why); });
  signedOut_ = cloud.signedOut.Subscribe([](const eng::Unit&) { eng::log::Info("Player signed out."); });
  expired_ = cloud.expired.Subscribe(
      [](const eng::Unit&) { eng::log::Info("Player session could not be refreshed and expired."); });
  // A player who is already signed in is kept; an anonymous sign-in is made only when there is no
  // session.
  if (cloud.IsSignedIn()) co_return;
  try {
    co_await Login();
  } catch (const std::exception& e) {
    eng::log::Error("anonymous sign-in: {}", e.what());
  }
}

eng::Task<void> ProfileManager::Login() { co_await Cloud().SignInAnonymously(); }

// ---------------------------------------------------------------- Sign in with Apple

void ProfileManager::InitAppleSignIn() { appleSignIn_ = true; }

// Hands two callbacks to the device's sign-in and returns at once. Both hold a reference to this
// component rather than a bare pointer, because the answer can arrive after the component is
// destroyed; it is then dropped.
void ProfileManager::ExternalLoginApple() {
  if (!appleSignIn_) {
    eng::log::Error("Sign-in with Apple was not set up");
    return;
  }
  eng::Ref<ProfileManager> self(this);
  eng::Services::Get().appleSignIn().Login(
      [self](const eng::SignInCredential& credential) {
        if (!self) return;
        if (credential.appleIdentityToken) {
          // The identity token arrives as bytes, while the cloud calls take text, so the bytes are
          // copied one by one into a string.
          const auto& bytes = *credential.appleIdentityToken;
          self->LoginWithAppleId(std::string(bytes.begin(), bytes.end())).Forget();
        } else {
          eng::log::Error("Sign-in with Apple error. Message: appleIDCredential is null");
          self->ShowPopup(false).Forget();
        }
      },
      [self](const std::string& error) {
        eng::log::Error("Sign-in with Apple error. Message: {}", error);
        if (self) self->ShowPopup(false).Forget();
      });
}

// Runs as a chain of attempts steered by `next`. Linking comes first; if the identity belongs to
// another account, the task signs in to that one; if this fails, it signs out and tries again; if
// that fails too, it ends signed out. For example, a link answered with AccountAlreadyLinked, then
// a failed sign-in, then a successful retry passes through AlreadyLinked, Recover and LoadAndSave.
eng::Task<void> ProfileManager::LoginWithAppleId(std::string idToken) {
  eng::Ref<ProfileManager> self(this);
  eng::Cloud& cloud = Cloud();
  eng::log::Info("LoginWithAppleId");
  enum class Next { AlreadyLinked, Recover, SignOut, LoadAndSave };
  // SignOut is the starting value so that a link attempt ending in an exception other than a
  // CloudException, which only records its message, falls through to the sign-out branch.
  Next next = Next::SignOut;
  std::string failure;
  // Link the current account.
  try {
    eng::log::Info("LoginWithAppleId Attempt to link");
    co_await cloud.LinkWithApple(idToken);
    // The flag has to be set before SaveCurrentProgress, which returns without uploading while it
    // is 0.
    StoredKeys::ExternalLogin.Set(1);
    ShowPopup(true).Forget();
    SignedInScreens();
    LumoraAnalytics::SaveProgress(StoredKeys::NextLevel());
    co_await SaveCurrentProgress();
    co_return;
  } catch (const eng::CloudException& e) {
    // This is the one cloud error that leads on to another attempt; the others end the task here.
    if (e.code() == eng::CloudError::AccountAlreadyLinked) {
      next = Next::AlreadyLinked;
    } else {
      // A refused link or a failed upload: told to the player, nothing else changes.
      eng::log::Error("LoginWithAppleId: {} failure: {}", KindOf(e), e.what());
      ShowPopup(false).Forget();
      co_return;
    }
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // The identity belongs to another account: sign in to that one.
  if (next == Next::AlreadyLinked) {
    eng::log::Warn("This user is already linked with another account. Log in instead.");
    try {
      co_await cloud.SignInWithApple(idToken);
      eng::log::Info("Login successful");
      StoredKeys::ExternalLogin.Set(1);
      ShowPopup(true).Forget();
      SignedInScreens();
      // Loading comes before saving: the account may hold a record further ahead than this device,
      // and uploading first would overwrite it.
      co_await LoadCurrentProgress();
      co_await SaveCurrentProgress();
      co_return;
    } catch (const std::exception&) {
      next = Next::Recover;
    }
  }
  // Signing in failed: sign out and try once more.
  if (next == Next::Recover) {
    try {
      eng::log::Info("Login failed, try to sign out");
      cloud.SignOut(true);
      eng::log::Info("Sign out successful");
      // Cleared between the sign-out and the new attempt, so the flag does not claim a linked
      // account while none is signed in. It returns to 1 only after the second sign-in succeeds.
      StoredKeys::ExternalLogin.Set(0);
      eng::log::Info("Try to signin");
      co_await cloud.SignInWithApple(idToken);
      eng::log::Info("Sign in successful");
      StoredKeys::ExternalLogin.Set(1);
      ShowPopup(true).Forget();
      SignedInScreens();
      next = Next::LoadAndSave;
    } catch (const std::exception& e) {
      failure = e.what();
      next = Next::SignOut;
    }
  }
  if (next == Next::SignOut) {
    eng::log::Error("Something went wrong, sign out. {}", failure);
    cloud.SignOut(true);
    StoredKeys::ExternalLogin.Set(0);
    ShowPopup(false).Forget();
  }
  // The flag separates the two ways of getting here: the retry that succeeded left it at 1 and
  // goes on to load and save, while the sign-out branch left it at 0 and stops.
  if (!self || StoredKeys::ExternalLogin.Get() == 0) co_return;
  eng::log::Info("Load data");
  try {
    co_await LoadCurrentProgress();
  } catch (const std::exception& e) {
    eng::log::Error("Can't load progress. {}", e.what());
  }
  eng::log::Info("Save data");
  try {
    co_await SaveCurrentProgress();
  } catch (const std::exception& e) {
    eng::log::Error("Can't save progress. {}", e.what());
  }
}

// The flag is cleared before the anonymous sign-in is awaited, so a save started in the meantime
// finds no linked account and does nothing. The account buttons are refreshed only once the new
// sign-in has succeeded; a failure is logged and ends the task.
eng::Task<void> ProfileManager::ExternalLogOut() {
  eng::Ref<ProfileManager> self(this);
  Cloud().SignOut(true);
  StoredKeys::ExternalLogin.Set(0);
  try {
    co_await Login();
  } catch (const std::exception& e) {
    eng::log::Error("anonymous sign-in after signing out: {}", e.what());
    co_return;
  }
  if (IAccountButtons* settings = screens::Find<IAccountButtons>()) settings->UpdateButtons();
}

// Either screen may be closed at this moment, so each is looked up separately and skipped when it
// is not found.
void ProfileManager::SignedInScreens() {
  if (ILoginPopup* login = screens::Find<ILoginPopup>()) login->CloseAfterSignIn();
  if (IAccountButtons* settings = screens::Find<IAccountButtons>()) settings->UpdateButtons();
}

// Callers start this task without waiting for it, so it handles its own failures: with no scene or
// no registered template the result goes to the log, and an exception while opening the popup is
// caught here.
eng::Task<void> ProfileManager::ShowPopup(bool success) {
  constexpr const char* kTemplate = "Popups/LoginResultPopup";
  BaseScene* scene = screens::GrantScene();
  if (!scene || !eng::Engine::Get().templates().Has(kTemplate)) {
    eng::log::Info("the sign-in result ({}) has no popup to show it", success ? "success" : "failure");
    co_return;
  }
  try {
    ILoginResultPopup* popup = co_await scene->OpenPopupAsync<ILoginResultPopup>(kTemplate, true);
    if (popup) popup->SetStatus(success);
  } catch (const std::exception& e) {
    eng::log::Error("the sign-in result popup cannot open: {}", e.what());
  }
}

// ---------------------------------------------------------------- cloud save

const std::vector<std::string>& ProfileManager::intKeys() {
  // BuildRecord, ReadRecord and ApplyRecord all loop over this list, so a key added here is
  // uploaded, checked, deleted and restored with no further change. It must hold an integer that
  // is never negative, unless IsProfileIndex also names it.
  static const std::vector<std::string> keys = {
      "next_level", "num_coins", "moneybox_coins_count", "SeasonPass_Progress", "BonusRush_StepProgress",
      "BonusRush_EarnedStepProgress", "BonusRush_CompletedStepNumber", "BonusRush_WonAmount", "BonusRush_FirstTime",
      "BonusRush_IsActive", "BonusRush_IsFinished", "DisableAd", "InitOffer", "AdvancedOffer", "WinterOffer",
      "SpringOffer", "win_streak_step_key", "SeasonPass_SeenProgress", "SeasonPass_SeasonNumber",
      "SeasonPass_IsSeasonPassActivated", "UserAvatarProfile_Key", "UserFrameProfile_Key", "StarsLeagueCups_PlayerPrefs",
      "StarsLeagueStage_PlayerPrefs", "last_played_level", "num_bonuses_0", "num_bonuses_1", "num_bonuses_2",
      "num_boosters_0", "num_boosters_1", "num_boosters_3", "num_boosters_4", "num_boosters_2",
      "Bonuses_Tutorial_Completed", "UserProfile_Tutorial_Completed", "WinStreak_Tutorial_Completed",
      "SeasonPass_Tutorial_Completed", "SalesCurrentIndex", "SalesShown", "AdsFreeModePrefKey"};
  return keys;
}

const std::vector<std::string>& ProfileManager::stringKeys() {
  static const std::vector<std::string> keys = {
      "SeasonPass_EndDateTicks", "SeasonPass_ReceivedFreeReward", "SeasonPass_ReceivedPassReward", "UsernameProfile_Key",
      "SalesTimeKey", "TemporaryTimeFreeBoughtTimeKey", "OfferBoughtTimeKey", "AdvancedOfferBoughtTimeKey",
      "BonusRush_StartDateTicks"};
  return keys;
}

namespace {

// Prefers the configuration in memory and reads it afresh otherwise. If that fails too, the answer
// is 0, and a record then covers the stars of level 0 alone.
int LevelsCount() {
  if (const GameConfiguration* config = ZiraziRoravManager::Configuration()) return config->levelsCount;
  try {
    return GameConfiguration::Load().levelsCount;
  } catch (const std::exception& e) {
    eng::log::Error("cloud save: the configuration cannot be read: {}", e.what());
    return 0;
  }
}

// Without a configuration the count is 0, which makes ReadRecord refuse a SalesCurrentIndex above
// 0.
int SalesItemsCount() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  return config ? static_cast<int>(config->SaleItems.size()) : 0;
}

bool IsProfileIndex(const std::string& key) {
  return key == "UserAvatarProfile_Key" || key == "UserFrameProfile_Key";
}

}  // namespace

// Puts the stars into one text, with the comma written before every level but the first. With
// levelsCount 2 and 3, 1 and 0 stars stored for levels 0 to 2, the text is "[3,1,0]".
eng::PlayerData ProfileManager::BuildRecord(int levelsCount) {
  eng::Settings& prefs = eng::Prefs();
  eng::PlayerData record;
  for (const std::string& key : intKeys()) record[key] = static_cast<std::int64_t>(prefs.GetInt(key, 0));
  for (const std::string& key : stringKeys()) record[key] = prefs.GetString(key);
  std::string stars = "[";
  for (int level = 0; level <= levelsCount; ++level)
    stars += (level ? "," : "") + std::to_string(StoredKeys::LevelStars(level));
  record[kStarsKey] = stars + "]";
  return record;
}

// Gathers the values in a Restore and leaves the settings alone, so a refusal halfway through has
// nothing to undo. A key missing from the record is skipped rather than refused; the first unsound
// value ends the reading with its reason in `error`.
std::optional<ProfileManager::Restore> ProfileManager::ReadRecord(const eng::PlayerData& record, int levelsCount,
                                                                   int salesItems, std::string& error) {
  Restore out;
  for (const std::string& key : intKeys()) {
    auto it = record.find(key);
    if (it == record.end()) continue;
    const std::optional<std::int64_t> v = eng::CloudInt(it->second);
    // The range is tested on the 64-bit value, before the cast below, so a number too large for an
    // int is refused instead of being cut to a different one.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) {
      error = key + ": not a whole number (" + eng::CloudText(it->second) + ")";
      return std::nullopt;
    }
    // For instance, an avatar index of -1 or 5 passes and 6 is refused, while a num_coins of -1 is
    // refused and 6 passes.
    const int value = static_cast<int>(*v);
    // Pictures count from -1 (none); every other value is a count, a level, a flag or an index.
    if (IsProfileIndex(key) ? value < -1 || value > 5 : value < 0) {
      error = key + ": out of range (" + std::to_string(value) + ")";
      return std::nullopt;
    }
    // Index 0 passes even when there are no sales items, because BuildRecord writes 0 for a key
    // that was never stored. With three items, 2 passes and 3 is refused.
    if (key == "SalesCurrentIndex" && value > 0 && value >= salesItems) {
      error = key + ": no such sales item (" + std::to_string(value) + ")";
      return std::nullopt;
    }
    out.ints.emplace_back(key, value);
  }
  for (const std::string& key : stringKeys())
    if (auto it = record.find(key); it != record.end()) out.texts.emplace_back(key, eng::CloudText(it->second));
  // A record without stars is still accepted; `stars` then stays empty and ApplyRecord leaves the
  // local ones untouched.
  if (auto it = record.find(kStarsKey); it != record.end()) {
    std::vector<int> stars;
    // The checks inside throw on purpose: the catch below turns them, like a parsing error, into
    // one message that starts with the stars' key.
    try {
      const eng::json::Document doc = eng::json::Document::Parse(eng::CloudText(it->second), kStarsKey);
      const eng::json::Value root = doc.root();
      if (!root.IsArray()) throw std::runtime_error("not an array");
      // One more entry than levelsCount is allowed because level 0 has its own: 100 levels admit
      // up to 101 entries. A shorter array is accepted too.
      if (root.size() > static_cast<size_t>(levelsCount) + 1)
        throw std::runtime_error(std::to_string(root.size()) + " levels, the game has " + std::to_string(levelsCount));
      for (size_t i = 0; i < root.size(); ++i) {
        const std::optional<std::int64_t> n = root[i].AsInt64();
        if (!root[i].IsNumber() || !n || *n < 0 || *n > 3)
          throw std::runtime_error("level " + std::to_string(i) + " has " + root[i].Describe() + " stars");
        stars.push_back(static_cast<int>(*n));
      }
    } catch (const std::exception& e) {
      error = std::string(kStarsKey) + ": " + e.what();
      return std::nullopt;
    }
    out.stars = std::move(stars);
  }
  return out;
}

// Expects a Restore that ReadRecord has accepted, since nothing is checked again here. The listed
// keys are deleted first, so one that the record lacks reads as its default afterwards instead of
// keeping a local value from other progress. Stars are overwritten only for the levels in the
// array.
void ProfileManager::ApplyRecord(const Restore& restore) {
  eng::Settings& prefs = eng::Prefs();
  for (const std::string& key : intKeys()) prefs.DeleteKey(key);
  for (const std::string& key : stringKeys()) prefs.DeleteKey(key);
  // The flag is in neither key list, so it does not come from the record; it is written here to
  // keep the account marked as linked after the restart.
  StoredKeys::ExternalLogin.Set(1);
  for (const auto& [key, value] : restore.ints) prefs.SetInt(key, value);
  for (const auto& [key, value] : restore.texts) prefs.SetString(key, value);
  if (restore.stars)
    for (size_t level = 0; level < restore.stars->size(); ++level)
      StoredKeys::SetLevelStars(static_cast<int>(level), (*restore.stars)[level]);
}

eng::Task<void> ProfileManager::SaveCurrentProgress() {
  // Only an account linked to an Apple identity has a cloud save.
  if (!Cloud().IsAuthorized() || StoredKeys::ExternalLogin.Get() == 0) co_return;
  co_await Cloud().SavePlayerData(BuildRecord(LevelsCount()));
}

// Compares the two "next_level" values to decide which side wins. With 12 stored locally, a cloud
// value of 15 is restored, while 12 or 9 leaves the device as it is. A record without that key
// counts as no saved progress, and a failed download is passed on to the caller as an exception.
eng::Task<void> ProfileManager::LoadCurrentProgress() {
  const eng::PlayerData record = co_await Cloud().LoadAllPlayerData();
  const int local = eng::Prefs().GetInt("next_level", 0);
  auto next = record.find("next_level");
  if (next == record.end()) co_return;
  const std::optional<std::int64_t> cloudNext = eng::CloudInt(next->second);
  // Both levels are reported before the decision, so a load that restores nothing is reported as
  // well.
  LumoraAnalytics::LoadProgress(local, cloudNext ? static_cast<int>(*cloudNext) : 0);
  // Only a record strictly ahead is restored; the next upload overwrites an older one.
  if (!cloudNext || *cloudNext <= local) co_return;
  std::string error;
  const std::optional<Restore> restore = ReadRecord(record, LevelsCount(), SalesItemsCount(), error);
  if (!restore) {
    eng::log::Error("cloud save: the record cannot be restored, the local progress stays: {}", error);
    co_return;
  }
  ApplyRecord(*restore);
  // Comes last, once every value is written, so that the new start-up reads the restored settings.
  game_restart::Restart();
}
