// The start-up, the level map and its level buttons, the level-start popup with its bonus toggles,
// and bonus and booster packs bought for coins, on the level scene as the game builds it.

#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "engine/render/Art.h"
#include "engine/ui/ScrollRect.h"
#include "flow/BuyItemPopups.h"
#include "flow/HomeScene.h"
#include "flow/LevelList.h"
#include "flow/LevelScene.h"
#include "flow/StartLevelPopup.h"
#include "framework/StateLoader.h"
#include "game/AlertPopup.h"
#include "game/CoinsSystem.h"
#include "game/LumoraAnalytics.h"
#include "framework/TranslatedText.h"
#include "game/Screens.h"

namespace {

// Analytics records of that event at that location.
int Count(const std::string& event, const std::string& location) {
  int n = 0;
  // Each matching record adds 1 because the comparison is a bool. The log is emptied by the
  // fixture's constructor, so the count covers everything since then or since a later Clear.
  for (const auto& e : eng::AnalyticsLog::Get().events()) n += e.name == event && e.Param("location") == location;
  return n;
}

// LevelFlow's constructor has already loaded the level scene and run 30 frames, so the map and its
// list can be found from a test's first line.
class LevelMap : public test::LevelFlow {
 protected:
  LevelScene* Map() { return engine.scenes().FindObjectOfType<LevelScene>(true); }
  LevelList* List() { return engine.scenes().FindObjectOfType<LevelList>(true); }
  LevelButton* Button(int level) {
    // Matches the number a button carries, not its place in the list, and skips empty slots. The
    // result is nullptr for a level without a button, so callers pass a level that has one.
    for (const auto& b : List()->buttons)
      if (b && b->numLevel == level) return b.get();
    return nullptr;
  }
  // The stored next level, and every button and widget refreshed as an entry to the map does.
  void SetNext(int next) {
    // The stored level goes first because the refreshes that follow are meant to show it.
    StoredKeys::SetNextLevel(next);
    List()->UpdateLevelButtons();
    Map()->UpdateState().Forget();
  }
  static bool Shows(const eng::Image* image, const std::string& sprite) {
    // A missing image counts as not showing the sprite, so a lost reference fails an expectation
    // and does not crash the test.
    return image && image->sprite() == eng::Sprites::Find(sprite);
  }
  // Reads the object's own flag and treats an empty reference as inactive.
  static bool Active(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }
  // Opens the start popup of `level` from its button and waits for it.
  StartLevelPopup* OpenStartPopup(int level) {
    // The level must be open, since a locked button ignores the press and the wait would run out
    // after 120 frames.
    Button(level)->OnButtonPressed();
    EXPECT_TRUE(WaitFor([&] { return Shown<StartLevelPopup>() != nullptr; }, 120)) << "level " << level;
    engine.RunFrames(2);
    return Shown<StartLevelPopup>();
  }
  BonusSelectionButton* Bonus(StartLevelPopup* popup, BonusType type) {
    // The enum's value is the index. The tests read manager->bonusSelection() in the same order,
    // with Line at 0 and Bomb at 1.
    return popup->bonusSelectionButtons[static_cast<size_t>(type)].get();
  }
};

TEST_F(LevelMap, EachButtonShowsCurrentPlayedOrLockedWithItsStarsAndTheChestsAhead) {
  // A next level of 0 makes level 1 current, and a star count of 7 lights no star at all, not
  // three. The chest on level 5 shows while the next level is 5 and is gone once it is 6.
  const struct {
    const char* name;
    int next, level, stars;
    const char* look;  // "current", "played" or "locked"
    std::array<bool, 3> yellow;
    bool chest;
  } cases[] = {
      {"nothing stored: level 1 is current", 0, 1, 0, "current", {}, false},
      {"nothing stored: level 2 is locked", 0, 2, 0, "locked", {}, false},
      {"a played level without stars", 4, 2, 0, "played", {false, false, false}, false},
      {"a played level with two stars", 4, 3, 2, "played", {true, true, false}, false},
      {"a played level with three stars", 4, 1, 3, "played", {true, true, true}, false},
      {"a stored star count out of range", 4, 1, 7, "played", {false, false, false}, false},
      {"the chest of the current level", 5, 5, 0, "current", {}, true},
      {"a chest ahead", 5, 10, 0, "locked", {}, true},
      {"a chest already won", 6, 5, 0, "played", {false, false, false}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stars are stored before SetNext because its refresh redraws the buttons. Rows that reuse a
    // level, such as level 1 with 0, 3 and 7 stars, overwrite the earlier count.
    StoredKeys::SetLevelStars(c.level, c.stars);
    SetNext(c.next);
    LevelButton* b = Button(c.level);
    ASSERT_NE(b, nullptr);
    const std::string look = c.look;
    // The expected sprite name comes from the button's own fields, so a changed picture does not
    // break the test, only a wrong choice among the three.
    EXPECT_TRUE(Shows(b->buttonImage.get(), look == "current" ? b->currentButtonSprite
                                             : look == "played" ? b->playedButtonSprite
                                                                : b->lockedButtonSprite));
    EXPECT_EQ(Active(b->shineAnimation), look == "current");
    const eng::Image* stars[3] = {b->star1.get(), b->star2.get(), b->star3.get()};
    for (int i = 0; i < 3; ++i) {
      // Only a played level shows its stars, in yellow or grey; current and locked buttons hide
      // all three.
      EXPECT_EQ(stars[i]->gameObject()->activeSelf(), look == "played") << "star " << i;
      if (look == "played") {
        EXPECT_TRUE(Shows(stars[i], c.yellow[i] ? b->yellowStarSprite : b->greyStarSprite)) << i;
      }
    }
    if (look != "current") {
      EXPECT_EQ(b->numLevelTextPink->gameObject()->activeSelf(), look == "played");
    }
    EXPECT_EQ(b->numLevelTextBlue->text(), std::to_string(c.level));
    EXPECT_EQ(Active(b->RewardIcon), c.chest);
  }
}

TEST_F(LevelMap, APressOpensTheStartPopupOnceAndNeverForALockedOrMissingLevel) {
  SetNext(2);
  // Locked: nothing, and the button answers again once the level is open.
  Button(3)->OnButtonPressed();
  // Gives a popup half a second to appear, so that its absence means something.
  Settle(0.5);
  EXPECT_EQ(Shown<StartLevelPopup>(), nullptr);
  // A refused press must release the flag, otherwise the button would ignore the press that
  // follows once level 3 is open.
  EXPECT_FALSE(Button(3)->actionStarted);
  EXPECT_FALSE(StoredKeys::HasLastPlayedLevel());
  SetNext(3);
  // A second press while the popup is open is ignored.
  Button(3)->OnButtonPressed();
  Button(3)->OnButtonPressed();
  ASSERT_TRUE(WaitFor([&] { return Shown<StartLevelPopup>() != nullptr; }, 120));
  engine.RunFrames(5);
  // Shown returns just the first popup found, so a duplicate from the second press can only be
  // seen by counting.
  EXPECT_EQ(engine.scenes().FindObjectsOfType<StartLevelPopup>().size(), 1u);
  EXPECT_EQ(StoredKeys::LastPlayedLevel(), 3);
  EXPECT_EQ(manager->lastSelectedLevel(), 3);
  EXPECT_EQ(test::TextOf(Shown<StartLevelPopup>()->gameObject(), "Title"), "Level 3");
  Shown<StartLevelPopup>()->Close();
  Settle(1);
  EXPECT_EQ(State(), "levels") << "Close on the map only closes";
  EXPECT_FALSE(Button(3)->actionStarted);

  // A level without its file: the alert, the press stored, the selected level kept.
  LevelButton* missing = LevelButton::Create(Map()->scrollView.get());
  // The fixture stores level files for 1 to levelsCount only, so 999 has none.
  missing->numLevel = 999;
  engine.RunFrames(2);
  // With 999 as the next level the button is not locked, so the press gets as far as looking for
  // the level's file.
  missing->UpdateState(999);
  missing->OnButtonPressed();
  ASSERT_TRUE(WaitFor([&] { return Shown<AlertPopup>() != nullptr; }, 120));
  EXPECT_EQ(Shown<AlertPopup>()->text->text(), "This level does not exist.");
  // The press is recorded even though the level cannot open, while the selected level stays at 3,
  // so a failed press cannot change which level is played.
  EXPECT_EQ(StoredKeys::LastPlayedLevel(), 999);
  EXPECT_EQ(manager->lastSelectedLevel(), 3);
  EXPECT_EQ(Shown<StartLevelPopup>(), nullptr);
  Shown<AlertPopup>()->OnOkPressed();
  Settle(1);
  // Dismissing the alert makes the button usable again, as closing the start popup does.
  EXPECT_FALSE(missing->actionStarted);
}

TEST_F(LevelMap, PlayStartsTheLevelAndCloseOverTheBoardGoesBackToTheMap) {
  SetNext(4);
  // Two stored stars for level 2 should light the first two of the popup's three and leave the
  // last off.
  StoredKeys::SetLevelStars(2, 2);
  StartLevelPopup* popup = OpenStartPopup(2);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Active(popup->stars[0]) && Active(popup->stars[1]) && !Active(popup->stars[2]));
  EXPECT_FALSE(Active(popup->winStreakRoot)) << "below the win streak's start level";
  Settle(0.5);
  Screenshot("start-popup.png");
  popup->Play();
  // Waits for the started game as well as the board, because the popup below is to be opened over
  // a running level.
  ASSERT_TRUE(WaitFor([&] { return NextBoardOf(2) && Game()->gameStarted; }, 1200));
  EXPECT_EQ(State(), "gameplay");
  // Over the board (after a win) Close leads back to the map.
  manager->SetLastSelectedLevel(3);
  ASSERT_TRUE(screens::ActiveGameScene());
  // Opened with the game scene as owner, as after a win. The owner makes the difference: the same
  // Close over the map leaves the state at "levels" and changes nothing else.
  screens::OpenAndWait(Game(), screens::kLevelStartPopup).Forget();
  ASSERT_TRUE(WaitFor([&] { return Shown<StartLevelPopup>() != nullptr; }, 120));
  engine.RunFrames(2);
  Shown<StartLevelPopup>()->Close();
  EXPECT_TRUE(WaitFor([&] { return State() == "levels"; }, 600));
}

TEST_F(LevelMap, TheWinStreakStripShowsTheStoredStepFromItsStartLevel) {
  const int start = manager->gameConfig().winStreakStartLevel;
  // The start level is the lowest one with the strip; the test before this one sees it hidden on
  // level 2.
  SetNext(start);
  manager->UpdateWinStreakStep(false);  // the step of the level just won
  // Takes the step from the manager, so the expectations follow the stored value and not a fixed
  // number.
  const int step = manager->GetWinStreakStep();
  StartLevelPopup* popup = OpenStartPopup(start);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Active(popup->winStreakRoot));
  // Despite its name, winStreakScaleIcons holds fill amounts. The at calls throw if the step has
  // no entry, which fails the test without reading past the end.
  EXPECT_EQ(popup->winStreakProgressScale->fillAmount(), popup->winStreakScaleIcons.at(step));
  EXPECT_TRUE(Shows(popup->winStreakRewardIcon.get(), popup->winStreakRewardIcons.at(step)));
}

TEST_F(LevelMap, BonusTogglesAreLockedUntilTheirLevelTickAtACountAndBuyAtNone) {
  const int unlock = manager->gameConfig().bonusesTutorialLevel;
  // Locked: the lock only, and taps do nothing.
  SetNext(unlock - 1);
  StartLevelPopup* popup = OpenStartPopup(unlock - 1);
  ASSERT_NE(popup, nullptr);
  // Covers all three bonus types by their enum values 0 to 2.
  for (int t = 0; t < 3; ++t) {
    BonusSelectionButton* b = Bonus(popup, static_cast<BonusType>(t));
    EXPECT_TRUE(Active(b->lockIcon));
    EXPECT_FALSE(Active(b->spriteObject) || Active(b->plusIcon));
    // The count is hidden through its parent, so the text's own flag would not tell whether it can
    // be seen.
    EXPECT_FALSE(b->countText->transform()->parent()->gameObject()->activeSelf());
    b->Switch();
  }
  // Twenty frames leave time for a purchase popup to open if a locked button wrongly asked for
  // one.
  engine.RunFrames(20);
  EXPECT_EQ(manager->bonusSelection(), (std::array<bool, 3>{}));
  EXPECT_EQ(Shown<BuyBonusPopup>(), nullptr);
  popup->Close();
  Settle(1);

  SetNext(unlock);
  // Bomb gets three and Line stays at none, so one popup shows both looks: a count on the first
  // and a plus on the second.
  manager->SetBonusCount(BonusType::Bomb, 3);
  popup = OpenStartPopup(unlock);
  BonusSelectionButton* bomb = Bonus(popup, BonusType::Bomb);
  BonusSelectionButton* line = Bonus(popup, BonusType::Line);
  EXPECT_FALSE(Active(bomb->plusIcon));
  EXPECT_TRUE(Active(line->plusIcon)) << "none held";
  bomb->Switch();
  // Ticking brings up the checkbox and the selected background and hides the count; the second
  // Switch below must undo the choice in the manager as well as on the button.
  EXPECT_TRUE(manager->bonusSelection()[1] && Active(bomb->checkbox) && Active(bomb->selectedBack));
  EXPECT_FALSE(bomb->countText->transform()->parent()->gameObject()->activeSelf());
  bomb->Switch();
  EXPECT_FALSE(manager->bonusSelection()[1] || Active(bomb->checkbox));
  // None held: the purchase popup for that button, and nothing ticked.
  line->Switch();
  ASSERT_TRUE(WaitFor([&] { return Shown<BuyBonusPopup>() != nullptr; }, 120));
  // The popup has to hold the very button that was tapped, because that is the one a purchase
  // updates.
  EXPECT_EQ(Shown<BuyBonusPopup>()->buyButton.get(), line);
  EXPECT_FALSE(manager->bonusSelection()[0]);
}

TEST_F(LevelMap, AStaleBonusChoiceIsClearedOnTheMapAndAToggleShowsTheStoredChoice) {
  SetNext(manager->gameConfig().bonusesTutorialLevel);
  manager->SetBonusCount(BonusType::Bomb, 3);
  // A choice still held (a replay's) shows ticked.
  manager->bonusSelection()[1] = true;
  StartLevelPopup* popup = OpenStartPopup(manager->gameConfig().bonusesTutorialLevel);
  EXPECT_TRUE(Active(Bonus(popup, BonusType::Bomb)->checkbox));
  popup->Close();
  Settle(1);
  // Entering the map again forgets it.
  Enter(2, manager->gameConfig().bonusesTutorialLevel);
  StateManager::Instance->ChangeState("levels").Forget();
  ASSERT_TRUE(WaitFor([&] { return State() == "levels"; }, 600));
  EXPECT_EQ(manager->bonusSelection(), (std::array<bool, 3>{}));
}

TEST_F(LevelMap, ABonusPackCostsItsPriceOrOpensTheShopAndThenTheSamePopupAgain) {
  const BonusType type = BonusType::Line;
  const int cost = manager->gameConfig().ingameBonusCost.at(type);
  const int amount = manager->gameConfig().ingameBonusAmount.at(type);
  // Stands in for the shop. It sells nothing, so when it closes the coins are unchanged and only
  // the return to the purchase popup is tested.
  StandIn(screens::kShopPopup);
  SetNext(manager->gameConfig().bonusesTutorialLevel);
  StartLevelPopup* start = OpenStartPopup(manager->gameConfig().bonusesTutorialLevel);
  BonusSelectionButton* line = Bonus(start, type);

  // One coin short: the shop, then the same popup for the same button.
  StoredKeys::SetCoins(cost - 1);
  line->Switch();
  ASSERT_TRUE(WaitFor([&] { return Shown<BuyBonusPopup>() != nullptr; }, 120));
  engine.RunFrames(2);
  BuyBonusPopup* buy = Shown<BuyBonusPopup>();
  EXPECT_EQ(test::TextOf(buy->gameObject(), "Cost"), std::to_string(cost));
  EXPECT_EQ(test::TextOf(buy->gameObject(), "NumCoins"), std::to_string(cost - 1));
  Settle(0.5);
  Screenshot("buy-bonus.png");
  buy->OnBuyButtonPressed();
  buy->OnBuyButtonPressed();  // a second press does nothing
  ASSERT_TRUE(WaitFor([&] { return Shown<test::StandInPopup>() != nullptr; }, 120));
  // Neither of the two presses may take coins when the price cannot be paid.
  EXPECT_EQ(StoredKeys::Coins(), cost - 1);
  // The place that led to the shop is stored, so that a purchase made there can be traced back to
  // this popup.
  EXPECT_EQ(eng::Prefs().GetString(LumoraAnalytics::PurchaseInitLocationKey), LumoraAnalytics::TCBuyItem);
  Shown<test::StandInPopup>()->Close();
  ASSERT_TRUE(WaitFor([&] { return Shown<BuyBonusPopup>() != nullptr; }, 120));
  // The popup after the shop is fetched afresh; the earlier pointer belongs to the one that made
  // way for the shop.
  buy = Shown<BuyBonusPopup>();
  EXPECT_EQ(buy->buyButton.get(), line);

  // Exactly the price: bought, 0 coins left, the pack on the button, reported, not ticked.
  StoredKeys::SetCoins(cost);
  engine.RunFrames(2);
  buy->OnBuyButtonPressed();
  EXPECT_EQ(StoredKeys::Coins(), 0);
  // No bonus of this type was held before, so the new count equals one pack.
  EXPECT_EQ(manager->GetBonusesCount(type), amount);
  EXPECT_EQ(line->countText->text(), std::to_string(amount));
  EXPECT_FALSE(Active(line->plusIcon));
  EXPECT_FALSE(manager->bonusSelection()[0]);
  // One record each for the coins spent and the pack earned; the refused attempt above must have
  // added none, since the log was not cleared in between.
  EXPECT_EQ(Count("spend_virtual_currency", "BuyItem"), 1);
  EXPECT_EQ(Count("earn_virtual_currency", "BuyItem"), 1);
  engine.RunFrames(3);
  EXPECT_NE(test::FindNamed(line->gameObject(), "addBonus"), nullptr) << "the pack flies in";
  Settle(1);
  // The flying picture removes itself within a second and must not stay behind under the button.
  EXPECT_EQ(test::FindNamed(line->gameObject(), "addBonus"), nullptr);
}

TEST_F(LevelMap, ABoosterPackIsBoughtOverALevelOnly) {
  const BoosterType type = BoosterType::Lollipop;
  const int cost = manager->gameConfig().ingameBoosterCost.at(type);
  const int amount = manager->gameConfig().ingameBoosterAmount.at(type);
  // There are coins enough for one pack, so over the map only the missing level can stop the
  // purchase.
  StoredKeys::SetCoins(cost);
  // Over the map: the popup closes and nothing is bought.
  BuyBoosterButton* outside = BuyBoosterButton::Create(Map()->canvas.get(), type, Map());
  auto opening = Map()->OpenPopupAsync<BuyBoostersPopup>("Popups/BuyBoostersPopup");
  ASSERT_TRUE(WaitFor([&] { return Shown<BuyBoostersPopup>() != nullptr; }, 120));
  // The popup was opened directly and not by a button press, so the test hands it the booster
  // itself.
  Shown<BuyBoostersPopup>()->SetBooster(outside);
  Shown<BuyBoostersPopup>()->OnBuyButtonPressed();
  Settle(1);
  EXPECT_EQ(StoredKeys::Coins(), cost);
  // Coins and booster count are checked together: a purchase that is refused may change neither.
  EXPECT_EQ(StoredKeys::Boosters(type), 0);

  // The booster's own start level is the first on which its button can be used.
  Enter(manager->gameConfig().boosterStartLevel.at(type), 5);
  Settle(1);
  BuyBoosterButton* button = nullptr;
  // The button made above has the same type, so the scene check is needed to pick the one that
  // belongs to the board.
  for (BuyBoosterButton* b : engine.scenes().FindObjectsOfType<BuyBoosterButton>())
    if (b->boosterType == type && b->gameScene.get() == Game()) button = b;
  ASSERT_NE(button, nullptr);
  button->OnButtonPressed();
  ASSERT_TRUE(WaitFor([&] { return Shown<BuyBoostersPopup>() != nullptr; }, 120));
  BuyBoostersPopup* buy = Shown<BuyBoostersPopup>();
  EXPECT_EQ(test::TextOf(buy->gameObject(), "Title"), TranslatedText::GetMalletTitleText());
  Settle(0.5);
  Screenshot("buy-booster.png");
  buy->OnBuyButtonPressed();
  EXPECT_EQ(StoredKeys::Coins(), 0);
  // The pack is added to a count of 0, as checked over the map, so the total equals the configured
  // amount.
  EXPECT_EQ(StoredKeys::Boosters(type), amount);
  EXPECT_FALSE(Game()->BoosterMode()) << "a purchase does not arm the booster";
}

TEST_F(LevelMap, TheFixedBoosterNamesStayEnglishInEveryLanguage) {
  // The language changes before any popup fills its texts. The fixture's destructor takes the
  // override away, so later tests are not affected.
  eng::OverrideSystemLanguage(eng::Language::French);
  Enter(2, 5);
  BuyBoosterButton* sw = BuyBoosterButton::Create(Game()->canvas.get(), BoosterType::Switch, Game());
  BuyBoosterButton* star = BuyBoosterButton::Create(Game()->canvas.get(), BoosterType::ColorBomb, Game());
  // An empty third value means the description is not checked: for the color star only the name is
  // compared.
  for (auto [button, name, text] : {std::tuple{sw, "Switch", "Switch two jewels."},
                                    std::tuple{star, "Color star", ""}}) {
    // A bare popup without its template is enough here; it gets just the two texts that are
    // compared.
    auto* popup = eng::GameObject::Create("Buy")->AddComponent<BuyBoostersPopup>();
    popup->nameText = ui::Text("Name", popup->gameObject(), "", 40, {100, 40});
    popup->descriptionText = ui::Text("Description", popup->gameObject(), "", 40, {100, 40});
    popup->SetBooster(button);
    EXPECT_EQ(popup->nameText->text(), name);
    if (*text) {
      EXPECT_EQ(popup->descriptionText->text(), text);
    }
  }
}

TEST_F(LevelMap, TheWidgetsFollowTheProgressTheMoneyBoxAndTheSeasonPass) {
  LevelScene* map = Map();
  const GameConfiguration& config = manager->gameConfig();
  // The profile appears one level after its configured start level: at the start level itself it
  // is still hidden.
  SetNext(config.UserProfileStartLevel);
  EXPECT_FALSE(Active(map->userProfileObject));
  SetNext(config.UserProfileStartLevel + 1);
  EXPECT_TRUE(Active(map->userProfileObject));
  EXPECT_FALSE(Active(map->spinButton));
  // Avatar none and frame 2: the avatar keeps its picture, the frame shows the third.
  StoredKeys::UserAvatar.Set(-1);
  StoredKeys::UserFrame.Set(2);
  // The picture is kept before the update, so that -1 can be shown to leave it as it was.
  const auto avatarBefore = map->UserProfileAvatar->sprite();
  map->UpdateUserProfileAvatar();
  EXPECT_EQ(map->UserProfileAvatar->sprite(), avatarBefore);
  // The stored frame counts from zero, so 2 is the third entry.
  EXPECT_TRUE(Shows(map->UserProfileFrame.get(), map->frames[2]));

  SetNext(config.moneyBoxStartLevel);
  // One coin below the maximum still shows the number; at the maximum the text takes its place.
  StoredKeys::SetMoneyBoxCoins(config.moneyBoxMaxCount - 1);
  map->UpdateMoneyboxButtonState();
  EXPECT_TRUE(Active(map->moneyboxButton));
  EXPECT_EQ(map->moneyboxCountText->text(), std::to_string(config.moneyBoxMaxCount - 1));
  StoredKeys::SetMoneyBoxCoins(config.moneyBoxMaxCount);
  map->UpdateMoneyboxButtonState();
  EXPECT_EQ(map->moneyboxCountText->text(), "FULL!");

  // The season pass hides only with every star gathered, no reward waiting and the pass bought.
  events.seasonCanStart = true;
  events.seasonNeeds = 10;
  events.seasonProgress = 10;
  events.passActivated = true;
  map->UpdateSeasonPassButton();
  EXPECT_FALSE(Active(map->seasonPassButton));
  events.availableRewards = 1;
  map->UpdateSeasonPassButton();
  EXPECT_TRUE(Active(map->seasonPassButton));
  // The rush panel lowers the list's top edge once, however often the rush comes back.
  const float top = map->levelsListTransform->sizeDelta().y;
  for (bool active : {true, false, true}) {
    events.rushActive = active;
    map->UpdateBonusRushState();
    EXPECT_EQ(Active(map->bonusRushPanel), active);
  }
  EXPECT_EQ(map->levelsListTransform->sizeDelta().y, top - 200);
  Screenshot("map.png");
}

TEST_F(LevelMap, TheListScrollsToTheLevelLastPressedOrTheNextAndCountsSmallMovesTogether) {
  LevelScene* map = Map();
  eng::RectTransform* content = eng::RectTransform::Of(map->scrollView.get());
  // Gives a button's distance from the top of the content. Positions grow upwards, so the value is
  // negated, and the rectangle is synced first so that the position read is current.
  auto contentTop = [&](int level) {
    eng::RectTransform::Of(Button(level)->gameObject())->SyncFromRoot();
    return -Button(level)->transform()->localPosition().y;
  };
  // The level last pressed wins over the next level: 12 with 14 stored as next scrolls to 12. A
  // pressed level beyond the list falls back to the last button and not to the next level.
  const struct {
    const char* name;
    int lastPlayed;  // 0: none stored
    int next;
    int expected;
  } cases[] = {
      {"the level last pressed", 12, 14, 12},
      {"no level pressed: the next", 0, 13, 13},
      {"a pressed level without a button: the last one", 500, 3, manager->gameConfig().levelsCount},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.lastPlayed)
      StoredKeys::SetLastPlayedLevel(c.lastPlayed);
    else
      eng::Prefs().DeleteKey("last_played_level");
    StoredKeys::SetNextLevel(c.next);
    map->ScrollToCurrentLevel();
    // The wanted position leaves kScrollOffset above the button, but the list cannot scroll past
    // its ends. The range is 0 to the content's height minus the visible height, so levels near
    // either end sit elsewhere on the screen.
    const float wanted = std::clamp(contentTop(c.expected) - LevelScene::kScrollOffset, 0.f,
                                    content->size().y - eng::RectTransform::Of(map->levelsListTransform->gameObject())->size().y);
    EXPECT_NEAR(content->anchoredPosition().y, wanted, 1);
  }
  eng::Prefs().DeleteKey("last_played_level");
  // With nothing pressed and no next level, level 1 is the target. It lies at the lower end of the
  // list, so the scroll must reach its maximum.
  StoredKeys::SetNextLevel(0);
  map->ScrollToCurrentLevel();
  EXPECT_NEAR(content->anchoredPosition().y,
              content->size().y - eng::RectTransform::Of(map->levelsListTransform->gameObject())->size().y, 1)
      << "level 1 at the bottom";

  // 2 / levelsCount: small moves add up until they pass it.
  int calls = 0;
  map->SetOnScrollViewChangeCallback([&] { ++calls; });
  // Fixes the point that moves are measured from, so that earlier scrolling in this test does not
  // count.
  map->lastUpdatedPosition = {0, 0.5f};
  // A step is 0.4 of the threshold. Two steps make 0.8 and stay quiet, and the third makes 1.2 and
  // calls back. The measuring point then moves there, so the fourth step counts as 0.4 again.
  const float step = map->magnitudeMinForLevelScroll * 0.4f;
  EXPECT_FLOAT_EQ(map->magnitudeMinForLevelScroll, 2.f / manager->gameConfig().levelsCount);
  map->OnScrollViewPositionChanged({0, 0.5f + step});
  map->OnScrollViewPositionChanged({0, 0.5f + 2 * step});
  EXPECT_EQ(calls, 0);
  map->OnScrollViewPositionChanged({0, 0.5f + 3 * step});
  EXPECT_EQ(calls, 1);
  map->OnScrollViewPositionChanged({0, 0.5f + 4 * step});
  EXPECT_EQ(calls, 1);
}

TEST_F(LevelMap, AButtonWithOneCornerOnTheScreenKeepsItsPicture) {
  LevelScene* map = Map();
  eng::RectTransform* content = eng::RectTransform::Of(map->scrollView.get());
  SetNext(1);
  engine.RunFrames(2);
  LevelButton* b = Button(1);
  // Brings the layout up to date before the corners are read; the distances below depend on them.
  eng::Canvas::ForceUpdateCanvases();
  eng::Vec2 corners[4];
  eng::RectTransform::Of(b->buttonImage->gameObject())->GetWorldCorners(corners);
  // Move the list so that only the button's top edge shows at the screen's bottom.
  const float pixels = corners[2].y - corners[0].y;
  // Pixels per layout unit, needed because the corners are in pixels while the content is moved in
  // layout units.
  const float scale = pixels / eng::RectTransform::Of(b->buttonImage->gameObject())->size().y;
  // Leaves 2 pixels of the button above the bottom edge at 0. With the top at 302 and a scale of
  // 0.5 the content moves down by 600 units.
  const float down = (corners[2].y - 2) / scale;
  content->SetAnchoredPosition({0, content->anchoredPosition().y - down});
  // Called directly, so the result does not depend on when the list would cull by itself.
  List()->CullButtons();
  EXPECT_TRUE(b->buttonImage->gameObject()->activeSelf());
  // Two more button heights put even the top edge below the screen, and only then may the picture
  // be switched off.
  content->SetAnchoredPosition({0, content->anchoredPosition().y - 2 * pixels / scale});
  List()->CullButtons();
  EXPECT_FALSE(b->buttonImage->gameObject()->activeSelf());
}

// ---------------------------------------------------------------- the start-up

class StartUp : public test::LevelFlow {
 protected:
  // Launches the start-up scene as the game does, with a consent popup when `consent`.
  void Launch(bool consent) {
    // Without consent any template registered under that name is removed, so the start-up finds no
    // popup to open.
    if (consent)
      StandIn(screens::kConsentPopup);
    else
      eng::Engine::Get().templates().Unregister(screens::kConsentPopup);
    RegisterHomeScene();
    // Both settings are static and outlive a scene, so they are put back before each launch; the
    // stored settings then decide where the game opens.
    HomeScene::SetDirectLevel(std::nullopt);
    HomeScene::SetLimitLog(false);
    engine.scenes().LoadScene("HomeScene");
    engine.RunFrames(2);
  }
  // The launch has settled: on a board or on the map with the curtain open.
  bool Settled() {
    // State() is empty during a switch, so neither branch can be true halfway through one. The map
    // also needs an existing curtain that no longer covers it, and level 1 needs a started game,
    // not just a visible board.
    StateLoader* curtain = StateLoader::Instance.get();
    return (NextBoardOf(1) && Game()->gameStarted) || (State() == "levels" && curtain && !curtain->IsCovering());
  }
};

TEST_F(StartUp, ConsentComesFirstThenLevelOneOrTheMap) {
  // Whether a consent is stored matters, not its value: 0 opens no popup, while -1 leaves the
  // setting out and brings the popup up. GameInit is expected on the first launch only.
  const struct {
    const char* name;
    int next;     // -1: none stored
    int consent;  // -1: none stored
    bool popup;
    const char* opens;  // "level 1" or "map"
    int gameInit;
  } cases[] = {
      {"first launch", -1, -1, true, "level 1", 1},
      {"level 1 not won yet", 1, 1, false, "level 1", 0},
      {"a later level", 3, 1, false, "map", 0},
      {"a stored consent of 0 counts", 3, 0, false, "map", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rounds share one settings store, so both keys are deleted first and written only where
    // the row gives a value.
    eng::Prefs().DeleteKey("next_level");
    eng::Prefs().DeleteKey("AgreeWithPrivacyPolicy");
    if (c.next >= 0) StoredKeys::SetNextLevel(c.next);
    if (c.consent >= 0) StoredKeys::AgreeWithPrivacyPolicy.Set(c.consent);
    // Cleared before each launch, so the counts below belong to this launch alone.
    eng::AnalyticsLog::Get().Clear();
    Launch(true);
    EXPECT_EQ(eng::AnalyticsLog::Get().Count("game_start"), 1) << "sent before the consent";
    if (c.popup) {
      ASSERT_TRUE(WaitFor([&] { return Shown<test::StandInPopup>() != nullptr; }, 60));
      // A full second passes with the popup open, to show that the start-up really waits and is
      // not merely a few frames behind.
      Settle(1);
      EXPECT_FALSE(StoredKeys::AgreeWithPrivacyPolicy.Has()) << "everything waits for the consent";
      // The key was deleted above and reads as 0 while unset, so the first level has not been
      // stored yet either.
      EXPECT_EQ(eng::Prefs().GetInt("next_level"), 0);
      Shown<test::StandInPopup>()->Close();
    } else {
      engine.RunFrames(10);
      EXPECT_EQ(Shown<test::StandInPopup>(), nullptr);
    }
    ASSERT_TRUE(WaitFor([&] { return Settled(); }, 1200));
    EXPECT_TRUE(StoredKeys::AgreeWithPrivacyPolicy.Has());
    EXPECT_EQ(State(), std::string(c.opens) == "map" ? "levels" : "gameplay");
    EXPECT_EQ(Shown<StartLevelPopup>(), nullptr) << "level 1 starts without its popup";
    // A missing next level becomes 1, as max(1, -1) gives, while a stored one such as 3 must come
    // through unchanged.
    EXPECT_EQ(eng::Prefs().GetInt("next_level"), std::max(1, c.next));
    EXPECT_EQ(Count("earn_virtual_currency", "GameInit"), c.gameInit);
    // Lets the scene come to rest before the next round loads the start-up scene over it.
    Settle(1);
  }
}

TEST_F(StartUp, WithoutAConsentPopupTheGameGoesOnAndAsksAgainLater) {
  eng::Prefs().DeleteKey("next_level");
  Launch(false);
  ASSERT_TRUE(WaitFor([&] { return Settled(); }, 1200));
  EXPECT_EQ(State(), "gameplay");
  // Nothing may be stored on the player's behalf: a stored value of any kind would keep the popup
  // from opening at a later launch.
  EXPECT_FALSE(StoredKeys::AgreeWithPrivacyPolicy.Has());
}

}  // namespace
