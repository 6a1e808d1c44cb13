// The player's profile: the made-up first name and the name rule, the avatar and frame kept, the
// profile popup's totals, the editor's choices and what it saves, and the sign-in screens.

#include <gtest/gtest.h>

#include <regex>

#include "GameFixture.h"
#include "engine/services/Cloud.h"
#include "framework/AnimatedButton.h"
#include "framework/TranslatedText.h"
#include "game/MetaArt.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/UserProfile.h"

namespace {

using test::GameFixture;

// The level map's profile button, as far as the editor is concerned.
struct MapView : eng::Component, ILevelMapView {
  // The save test expects this to reach exactly 1, so an editor that notified the map twice for
  // one save, or on the mere choice of an avatar, would fail.
  int refreshes = 0;
  void UpdateUserProfileAvatar() override { ++refreshes; }
};

class Profile : public GameFixture {
 protected:
  Profile() { StartGame(); }
  template <class T>
  T* Open(const std::string& name) {
    // Opening is a task that finishes in a later frame, so its result is read only after the wait.
    // The check is an EXPECT because an ASSERT, which returns without a value, does not compile in
    // a function that returns a pointer.
    eng::Task<T*> open = scene->OpenPopupAsync<T>(name);
    EXPECT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    // The extra 0.4 seconds keep a test from clicking or reading the popup in the very frame its
    // opening completes.
    engine.RunSeconds(0.4);
    return open.GetResult();
  }
};

TEST_F(Profile, AFreshPlayerGetsAMadeUpNameOnceNoAvatarAndNoFrame) {
  auto* p = Open<UserProfilePopup>("Popups/UserProfilePopup");
  const std::string name = p->username->text();
  // The whole name has to match: "user" and then a number from 1 to 999999 without a leading zero,
  // so "user0" and "user012" would both fail.
  EXPECT_TRUE(std::regex_match(name, std::regex("user[1-9][0-9]{0,5}"))) << name;
  // The label, the stored key and the manager must agree. A name made up for the label alone would
  // come out different at the next opening.
  EXPECT_EQ(StoredKeys::Username.Get(), name);
  EXPECT_EQ(UserProfileManager::UserProfileName(), name);
  // An index of -1 means none. The avatar image still gets a sprite for it, while the frame has no
  // such picture and its object is switched off.
  EXPECT_EQ(p->avatar->sprite()->name(), meta_art::AvatarSprite(-1));
  EXPECT_FALSE(p->frame->gameObject()->activeSelf());
  EXPECT_EQ(UserProfileManager::UserProfileAvatar(), -1);
  EXPECT_EQ(UserProfileManager::UserProfileFrame(), -1);
}

TEST_F(Profile, ANameIsTrimmedKeepsNoControlCharactersAndAtMostTwentyCharacters) {
  // The limit counts characters, not bytes: 19 two-byte letters, a space and 2 more letters are
  // cut after the twentieth character, which is the space, and a second trim leaves 19 letters.
  // Control characters are dropped without a space in their place, and tags count like other text,
  // so the 15 characters of the opening tag, "Red" and "</" make 20.
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"  Alice  ", "Alice"},
      {"Bob\tthe\nBuilder", "BobtheBuilder"},
      {"   ", ""},
      {"", ""},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
      {"\xD0\x97\xD0\xBE\xD1\x8F", "\xD0\x97\xD0\xBE\xD1\x8F"},  // three Cyrillic letters
      {"\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96"
       "\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96 \xD0\x96\xD0\x96",
       "\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96"
       "\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96"},
      {"<color=#FF0000>Red</color>", "<color=#FF0000>Red</"},
  };
  for (const auto& c : cases) EXPECT_EQ(UserProfileManager::CleanName(c.typed), c.kept) << c.typed;
  // A tagged name shows as typed, tags and all.
  UserProfileManager::SetUserProfileName("<b>Zed</b>");
  auto* p = Open<UserProfilePopup>("Popups/UserProfilePopup");
  EXPECT_EQ(p->username->text(), "<b>Zed</b>");
  // Comparing the string says nothing about how it is drawn. With rich text on, the label could
  // take the tags as formatting and hide them.
  EXPECT_FALSE(p->username->richText);
  // An empty entry is refused: the stored name comes back into the field.
  auto* edit = Open<UserProfileEditPopup>("Popups/UserProfileEditPopup");
  edit->OnUsernameEntered("   ");
  EXPECT_EQ(edit->inputText->text(), "<b>Zed</b>");
  // The edited value has to go back along with the field, or a later save could still use the
  // empty entry.
  EXPECT_EQ(edit->editedUsername, "<b>Zed</b>");
}

TEST_F(Profile, TheProfileCountsTheStarsOfTheLevelsWonTheCupsAndTheRacesWon) {
  // Taken from the configuration, so the boundary follows its value. The last row below needs it
  // to be above 4, or level 4's stars would not be counted.
  const int competitionFrom = manager->gameConfig().competitionStartLevel;
  StoredKeys::SetLevelStars(1, 3);
  StoredKeys::SetLevelStars(2, 2);
  StoredKeys::SetLevelStars(3, 1);
  StoredKeys::SetLevelStars(4, 3);  // not yet won: the next level
  manager->SetStarsLeagueCups(7);
  events.competitionWins = 2;
  // Only levels below the next one count: none for 1, 3 + 2 + 1 = 6 for 4, and 6 + 3 = 9 once
  // level 4 is won as well.
  for (const auto& [next, stars] : {std::pair{1, "0"}, {4, "6"}, {competitionFrom, "9"}}) {
    SCOPED_TRACE(next);
    StoredKeys::SetNextLevel(next);
    auto* p = Open<UserProfilePopup>("Popups/UserProfilePopup");
    EXPECT_EQ(p->starsAchievement->text(), stars);
    EXPECT_EQ(p->cupsAchievement->text(), "7");
    // The block with the race wins appears from the start level itself, hence >= and not >.
    EXPECT_EQ(p->amazonRacesWins->activeSelf(), next >= competitionFrom);
    if (next >= competitionFrom) {
      EXPECT_EQ(p->amazonRacesWinsCount->text(), "2");
      Screenshot("profile.png");
    }
    p->Close();
    engine.RunSeconds(0.8);
  }
}

TEST_F(Profile, SavingAnAvatarAloneGivesItTheFirstFrameAFrameAloneKeepsNoAvatar) {
  const struct {
    const char* name;
    int avatar, frame;  // chosen in the editor, -1 for none
    // The two halves are not symmetrical: an avatar without a frame stores frame 0, but a frame
    // without an avatar leaves the avatar at -1.
    int storedAvatar, storedFrame;
  } cases[] = {{"an avatar only", 2, -1, 2, 0}, {"a frame only", -1, 4, -1, 4}, {"both", 5, 1, 5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the case before has saved. Otherwise "a frame only" would start with avatar 2 in
    // the store and could not show that none is kept.
    StoredKeys::UserAvatar.Delete();
    StoredKeys::UserFrame.Delete();
    auto* edit = Open<UserProfileEditPopup>("Popups/UserProfileEditPopup");
    if (c.avatar >= 0) Click(edit->gameObject(), "Avatar" + std::to_string(c.avatar));
    if (c.frame >= 0) {
      // The frames are on a tab of their own, which has to be selected before one of them can be
      // clicked.
      edit->FrameTabSelected();
      Click(edit->gameObject(), "Frame" + std::to_string(c.frame));
    }
    edit->OnSaveChanges();
    EXPECT_EQ(StoredKeys::UserAvatar.Get(), c.storedAvatar);
    EXPECT_EQ(StoredKeys::UserFrame.Get(), c.storedFrame);
    // Wrapped in a std::string so that the characters are compared and not two pointers.
    if (std::string(c.name) == "an avatar only") {
      engine.RunSeconds(0.3);
      Screenshot("profile-edit.png");
    }
    edit->Close();
    engine.RunSeconds(0.8);
  }
}

TEST_F(Profile, SavingUpdatesTheOpenProfileAndTheMapsButtonAndTheNameTypedIsKept) {
  // The editor knows the map only as an ILevelMapView, so a component on the scene's object that
  // implements it is enough to receive the refresh.
  auto* map = scene->gameObject()->AddComponent<MapView>();
  auto* profile = Open<UserProfilePopup>("Popups/UserProfilePopup");
  Click(profile->gameObject(), "EditButton");
  // An ASSERT, since the pointer fetched next is used without a check.
  ASSERT_TRUE(WaitFor([&] { return Shown<UserProfileEditPopup>() != nullptr; }));
  engine.RunSeconds(0.4);
  auto* edit = Shown<UserProfileEditPopup>();
  // The player types a new name in the field.
  Click(edit->gameObject(), "NameField");
  auto& input = engine.System<eng::Input>();
  // A made-up name has at most 10 characters ("user" and six digits), so twelve presses empty the
  // field, and the surplus ones must do no harm.
  for (int i = 0; i < 12; ++i) input.InjectKey(eng::EditKey::Backspace);
  input.InjectText("  Nova  ");
  input.InjectKey(eng::EditKey::Return);
  // Injected input is handled as frames run, so the entered name is checked only after two of
  // them.
  engine.RunFrames(2);
  EXPECT_EQ(edit->editedUsername, "Nova");
  Click(edit->gameObject(), "Avatar3");
  Click(edit->gameObject(), "SaveButton");
  EXPECT_EQ(map->refreshes, 1);
  EXPECT_EQ(profile->username->text(), "Nova");
  EXPECT_EQ(profile->avatar->sprite()->name(), meta_art::AvatarSprite(3));
  // Only an avatar was chosen, yet the frame shows, because saving an avatar alone also stores
  // frame 0.
  EXPECT_TRUE(profile->frame->gameObject()->activeSelf());
  EXPECT_EQ(StoredKeys::Username.Get(), "Nova");
  EXPECT_NE(Shown<UserProfileEditPopup>(), nullptr);  // saving does not close it
}

TEST_F(Profile, StoredIndexesOutsideTheListsCountAsNone) {
  // 6 lies just above the highest index chosen elsewhere in these tests (avatar 5), 99 far above
  // it, and -7 is a negative number other than the usual -1.
  for (int bad : {6, 99, -7}) {
    SCOPED_TRACE(bad);
    // Written straight to the keys, since the editor's own choices could not produce such values.
    StoredKeys::UserAvatar.Set(bad);
    StoredKeys::UserFrame.Set(bad);
    auto* p = Open<UserProfilePopup>("Popups/UserProfilePopup");
    EXPECT_EQ(p->avatar->sprite()->name(), meta_art::AvatarSprite(-1));
    EXPECT_FALSE(p->frame->gameObject()->activeSelf());
    auto* edit = Open<UserProfileEditPopup>("Popups/UserProfileEditPopup");
    // The editor must start from -1 too and not carry the bad index along as its current choice.
    EXPECT_EQ(edit->editedAvatar, -1);
    EXPECT_EQ(edit->editedFrame, -1);
    edit->Close();
    p->Close();
    engine.RunSeconds(0.8);
  }
}

TEST_F(Profile, TheSignInScreensShowTheirOutcomeAndTheSignOutSignsInAnonymouslyAgain) {
  for (eng::Language language : {eng::Language::English, eng::Language::Russian}) {
    eng::OverrideSystemLanguage(language);
    auto* login = Open<LoginPopup>("Popups/LoginPopup");
    EXPECT_FALSE(login->AppleButton->activeSelf());
    login->Close();
    engine.RunSeconds(0.8);
  }
  // The titles below are compared with English text, so the Russian left by the loop has to be
  // undone first.
  eng::OverrideSystemLanguage(eng::Language::English);
  for (bool success : {true, false}) {
    auto* result = Open<LoginResultPopup>("Popups/LoginResultPopup");
    result->SetStatus(success);
    EXPECT_EQ(result->successUI->activeSelf(), success);
    EXPECT_EQ(result->failUI->activeSelf(), !success);
    EXPECT_EQ(result->title->text(), success ? "Success!" : "Failed");
    result->OnOkPressed();
    engine.RunSeconds(0.8);
  }
  StoredKeys::ExternalLogin.Set(1);
  auto* logout = Open<LogoutConfirmationPopup>("Popups/LogoutConfirmationPopup");
  logout->ExternalLogout();
  engine.RunSeconds(0.8);
  EXPECT_EQ(StoredKeys::ExternalLogin.Get(), 0);
  // Signing out clears the external login but does not leave the player without an account: the
  // cloud service must report a signed-in player again.
  EXPECT_TRUE(eng::Services::Get().cloud().IsSignedIn());
  EXPECT_EQ(Shown<LogoutConfirmationPopup>(), nullptr);
}

}  // namespace
