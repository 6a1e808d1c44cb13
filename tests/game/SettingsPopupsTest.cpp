// The settings popup (switch pictures from the stored values, the ads-free mark, the version, the
// help page, the player id), the rating prompt and its helper, and the consent popup.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/services/Clipboard.h"
#include "engine/services/Cloud.h"
#include "engine/services/Links.h"
#include "framework/SoundManager.h"
#include "framework/SpriteSwapper.h"
#include "game/DialogToolkit.h"
#include "game/Screens.h"
#include "game/SettingsPopups.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

// Links and clipboard are replaced by versions that only keep what they are given, before the game
// starts, so the tests can read what would have left the game.
class Settings : public GameFixture {
 protected:
  Settings() {
    auto recording = std::make_unique<eng::RecordingLinks>();
    // The plain pointer is taken before the move: the services own the object from then on, and
    // this fixture only reads from it.
    links = recording.get();
    eng::Services::Get().SetLinks(std::move(recording));
    eng::Services::Get().SetClipboard(std::make_unique<eng::MemoryClipboard>());
    StartGame();
  }
  // The type and the template name must belong together: the name picks what is built and the type
  // picks the component handed back.
  template <class P>
  P* Open(const char* name) {
    eng::Task<P*> open = scene->OpenPopupAsync<P>(name);
    EXPECT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    engine.RunFrames(2);
    return open.GetResult();
  }
  // Tells on from off by the picture really shown, so a stored value that never reached the button
  // is noticed.
  static bool ShowsOn(AnimatedButton* button) {
    auto* swapper = button->gameObject()->GetComponent<SpriteSwapper>();
    return button->gameObject()->GetComponent<eng::Image>()->sprite() == swapper->enabledSprite;
  }
  // Closing takes time, so a second is run before the next popup opens; otherwise a later search
  // could still meet the old one.
  void CloseAll() {
    for (Popup* p : engine.scenes().FindObjectsOfType<Popup>()) p->Close();
    engine.RunSeconds(1);
  }
  eng::RecordingLinks* links = nullptr;
};

TEST_F(Settings, TheSwitchesShowTheStoredValuesAndTheMarkShowsForAnyAdsFreeCause) {
  const struct {
    int sound, music;  // -1: not stored
    bool soundOn, musicOn;
  } switches[] = {{0, 1, false, true}, {1, 0, true, false}, {1, 1, true, true}, {-1, -1, false, false}};
  for (const auto& c : switches) {
    SCOPED_TRACE(testing::Message() << c.sound << " " << c.music);
    // A missing key is a case of its own: the last row deletes both keys and expects both switches
    // to show off.
    if (c.sound < 0) eng::Prefs().DeleteKey("sound_enabled"); else eng::Prefs().SetInt("sound_enabled", c.sound);
    if (c.music < 0) eng::Prefs().DeleteKey("music_enabled"); else eng::Prefs().SetInt("music_enabled", c.music);
    SettingsPopup* p = Open<SettingsPopup>(screens::kSettingsPopup);
    EXPECT_EQ(ShowsOn(p->soundButton.get()), c.soundOn);
    EXPECT_EQ(ShowsOn(p->musicButton.get()), c.musicOn);
    // The account buttons and the player id stay hidden whatever the switches hold.
    EXPECT_FALSE(p->saveProgressButton->activeSelf());
    EXPECT_FALSE(p->signoutButton->activeSelf());
    EXPECT_FALSE(p->userIdLabel->gameObject()->activeSelf());
    CloseAll();
  }
  const struct {
    const char* cause;
    // A function and not a value, because the causes live in different places: two are stored keys
    // and the pass is a flag on the fixture's events.
    std::function<void()> set;
  } causes[] = {{"none", [] {}},
                {"an offer's 30 days", [] { StoredKeys::AdsFreeMode.Set(1); }},
                {"the special item", [] { StoredKeys::DisableAd.Set(1); }},
                {"the season pass", [this] { events.passActivated = true; }}};
  for (const auto& c : causes) {
    SCOPED_TRACE(c.cause);
    // All three causes are cleared before each case, so the mark can come only from the one set
    // next.
    StoredKeys::AdsFreeMode.Set(0);
    StoredKeys::DisableAd.Set(0);
    events.passActivated = false;
    c.set();
    SettingsPopup* p = Open<SettingsPopup>(screens::kSettingsPopup);
    EXPECT_EQ(p->adsFreeActivated->activeSelf(), std::string(c.cause) != "none");
    if (std::string(c.cause) == "the special item") {
      engine.RunSeconds(0.6);
      Screenshot("settings.png");
    }
    CloseAll();
  }
}

TEST_F(Settings, APressTogglesTheStoredSwitchAndItsPicture) {
  eng::GameObject::Create("Sound")->AddComponent<SoundManager>();
  eng::Prefs().SetInt("sound_enabled", 1);
  eng::Prefs().SetInt("music_enabled", 1);
  SettingsPopup* p = Open<SettingsPopup>(screens::kSettingsPopup);
  // The click goes in as input at the button's place, so the test covers the way from the pointer
  // to the handler as well as the handler itself.
  test::InjectClickOn(engine, p->soundButton->gameObject());
  engine.RunFrames(30);
  // The default of -1 tells a key that is missing from one stored as 0.
  EXPECT_EQ(eng::Prefs().GetInt("sound_enabled", -1), 0);
  EXPECT_FALSE(ShowsOn(p->soundButton.get()));
  // The music switch began as on too, so this shows that a press changes only its own switch.
  EXPECT_TRUE(ShowsOn(p->musicButton.get()));
}

TEST_F(Settings, TheVersionHelpPageAndPlayerIdComeFromTheBuildAndTheSignIn) {
  SettingsPopup* p = Open<SettingsPopup>(screens::kSettingsPopup);
  // A fixed build number makes both results known: the text ends in "(57)" and the help address in
  // "lumoraV57".
  p->versionNumber->BundleVersion = "57";
  EXPECT_EQ(p->versionNumber->Text(), "v " + VersionNumberText::ApplicationVersion() + " (57)");
  p->OnHelpButtonPressed();
  ASSERT_EQ(links->opened().size(), 1u);
  EXPECT_EQ(links->opened()[0], p->helpHost + "/BugReport.html?game=lumoraV57");
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the address begins with https.
  EXPECT_EQ(links->opened()[0].rfind("https://", 0), 0u);
  // Signed in anonymously at start-up: the label and the clipboard get the player id.
  const std::string id = eng::Services::Get().cloud().PlayerId();
  // Without this check an empty id would let the label and clipboard comparisons pass with nothing
  // shown or copied.
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(p->userIdLabel->text(), id);
  p->CopyUserId();
  EXPECT_EQ(eng::Services::Get().clipboard().GetText(), id);
  eng::Services::Get().cloud().SignOut(false);
  // The sign-out goes straight to the cloud service, so the popup is told to refresh its label by
  // hand.
  p->UpdateButtons();
  EXPECT_EQ(p->userIdLabel->text(), "");
  // Copying while signed out puts an empty text on the clipboard, so the former player's id does
  // not stay there.
  p->CopyUserId();
  EXPECT_EQ(eng::Services::Get().clipboard().GetText(), "");
}

TEST_F(Settings, RatingOpensTheStorePageOnceAndIsRemembered) {
  eng::GameObject* first = eng::GameObject::Create("Rate1");
  RateHelper* helper = first->AddComponent<RateHelper>();
  eng::GameObject* second = eng::GameObject::Create("Rate2");
  second->AddComponent<RateHelper>();
  // The frame lets the removal of the second helper take effect. Only the component goes; its
  // object stays and can still be asked.
  engine.RunFrames(1);
  EXPECT_EQ(RateHelper::Instance.get(), helper) << "the first stays";
  EXPECT_EQ(second->GetComponent<RateHelper>(), nullptr);
  RateUsPopup* p = Open<RateUsPopup>(screens::kRateUsPopup);
  engine.RunSeconds(0.6);
  Screenshot("rate-us.png");
  // The first call opens the page and stores the mark; the second must add no address to the list.
  p->Rate();
  p->Rate();
  ASSERT_EQ(links->opened().size(), 1u);
  // This is the https form that a market address with the same id is turned into, as the Links
  // test below shows.
  EXPECT_EQ(links->opened()[0], "https://play.google.com/store/apps/details?id=" + helper->packageId);
  EXPECT_EQ(StoredKeys::AppAlreadyRated.Get(), 1);
  eng::GameObject::Destroy(first);
  engine.RunFrames(1);
  eng::GameObject* third = eng::GameObject::Create("Rate3");
  // The instance is taken as the component is added, so no frame is needed before the check. It is
  // free only because the first helper was destroyed and a frame was run.
  RateHelper* next = third->AddComponent<RateHelper>();
  EXPECT_EQ(RateHelper::Instance.get(), next) << "once the first is gone the next one takes its place";
}

TEST_F(Settings, ConsentContinuesOnlyWhileTheAgreementIsTicked) {
  ConsentPopup* p = Open<ConsentPopup>(screens::kConsentPopup);
  EXPECT_FALSE(p->toggle->isOn());
  EXPECT_FALSE(p->button->activeSelf());
  engine.RunSeconds(0.6);
  Screenshot("consent.png");
  // The handler is called directly although its button is hidden, which shows that it checks the
  // agreement itself and does not rely on the button being out of reach.
  p->OnContinuePressed();
  EXPECT_FALSE(p->isClosing());
  test::InjectClickOn(engine, p->toggle->gameObject());
  engine.RunFrames(2);
  EXPECT_TRUE(p->toggle->isOn());
  EXPECT_TRUE(p->button->activeSelf());
  // The count goes to 1 on ticking and is still 1 after clearing, so the sound belongs to one
  // direction only.
  EXPECT_EQ(p->toggle->GetComponent<Brimlace::ToggleUI>()->plays, 1) << "a click when ticked";
  test::InjectClickOn(engine, p->toggle->gameObject());
  engine.RunFrames(2);
  EXPECT_FALSE(p->button->activeSelf());
  EXPECT_EQ(p->toggle->GetComponent<Brimlace::ToggleUI>()->plays, 1) << "none when cleared";
  // Ticked again from code, because the continue button must be active for the click at the end to
  // reach it.
  p->toggle->SetIsOn(true);
  p->OpenLinks();
  ASSERT_EQ(links->opened().size(), 1u);
  EXPECT_EQ(links->opened()[0], *manager->gameConfig().termsAndPolicyLink);
  // Whoever opened it awaits its end.
  eng::Task<void> wait = p->ExecuteDialog();
  // The wait was started before this click, so its end can come only from the popup being
  // continued.
  test::InjectClickOn(engine, p->button.get());
  ASSERT_TRUE(WaitFor([&] { return wait.IsCompleted(); }));
}

TEST_F(Settings, FrenchShowsTheSettingsAndTheConsentInFrench) {
  // The language is changed before either popup opens, so both are built with the French texts;
  // the pictures are the result to look at.
  eng::OverrideSystemLanguage(eng::Language::French);
  Open<SettingsPopup>(screens::kSettingsPopup);
  engine.RunSeconds(0.6);
  Screenshot("settings-fr.png");
  CloseAll();
  // The agreement is ticked so that the continue button is in the picture too.
  Open<ConsentPopup>(screens::kConsentPopup)->toggle->SetIsOn(true);
  engine.RunSeconds(0.6);
  Screenshot("consent-fr.png");
}

// Runs without the game, as the rule lies in Links alone. An https address needs a host and no
// space, and a market address is rewritten to the store's https page only when nothing follows its
// id.
TEST(Links, OnlyHttpsAddressesAndTheStoresPageAreOpened) {
  eng::RecordingLinks links;
  const struct {
    const char* url;
    const char* opened;  // null: refused
  } cases[] = {
      {"https://example.org/BugReport.html?game=lumoraV57", "https://example.org/BugReport.html?game=lumoraV57"},
      {"http://example.org/BugReport.html", nullptr},
      {"file:///etc/passwd", nullptr},
      {"https://", nullptr},
      {"https:///path", nullptr},
      {"https://example.org/a b", nullptr},
      {"javascript:alert(1)", nullptr},
      {"market://details?id=com.gemcascade.match3", "https://play.google.com/store/apps/details?id=com.gemcascade.match3"},
      {"market://details?id=com.x&y=1", nullptr},
  };
  // Grows only with accepted addresses, so a refused one that was recorded all the same would
  // break the count. Of the nine rows two are accepted, which leaves it at 2.
  size_t opened = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(links.Open(c.url), c.opened != nullptr) << c.url;
    if (c.opened) {
      ASSERT_EQ(links.opened().size(), ++opened);
      EXPECT_EQ(links.opened().back(), c.opened);
    }
  }
  EXPECT_EQ(links.opened().size(), opened);
}

}  // namespace
