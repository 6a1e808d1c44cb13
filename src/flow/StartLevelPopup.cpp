/*
 * Prepares a level's start and turns the player's choice into a change of game state. The template
 * builds the parts and fills the per-step win-streak lists; Start then fills in what depends on
 * the selected level and hides the streak strip when it does not apply. Play and Close share one
 * flag, so a popup asks for at most one state change: to the board, or back to the map.
 */
#include "flow/StartLevelPopup.h"

#include "board/model/GameConfiguration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/BaseScene.h"
#include "framework/StateManager.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

int SelectedLevel() {
  // Falls back to level 1 when there is no game manager.
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  return m ? m->lastSelectedLevel() : 1;
}

void ChangeStateTo(const char* state) {
  if (StateManager* states = StateManager::Instance.get()) states->ChangeState(state).Forget();
}

}  // namespace

void StartLevelPopup::Start() {
  const int level = SelectedLevel();
  const int earned = StoredKeys::LevelStars(level);
  // With two stars earned the first two gold stars show; the third is switched off and the grey
  // one behind it is seen.
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < earned);
  // The template makes the buttons without a scene, so they get the popup's here.
  for (const auto& button : bonusSelectionButtons)
    if (button) button->parentScene = parentScene;
  if (titleText) {
    titleText->SetText(TranslatedText::GetLevelText() + " " + std::to_string(level));
    economy_ui::FitOnOneLine(titleText.get(), 640);
  }
  SetupWinStreak();
}

void StartLevelPopup::SetupWinStreak() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  // The strip stays hidden until the stored next level reaches the configured start: with a start
  // of 10, it first shows when that value is 10.
  if (!config || StoredKeys::NextLevel() < config->winStreakStartLevel) {
    if (winStreakRoot) winStreakRoot->SetActive(false);
    return;
  }
  if (winStreakRoot) winStreakRoot->SetActive(true);
  ZiraziRoravManager* m = ZiraziRoravManager::instance.get();
  const int step = m ? m->GetWinStreakStep() : 0;
  // A step beyond the pictures shows the last of them.
  auto at = [step](const auto& list) { return list[std::clamp<size_t>(static_cast<size_t>(std::max(0, step)), 0, list.size() - 1)]; };
  // The lists must not be empty, as the clamp's upper bound is size - 1. With four entries a step
  // of 6 uses entry 3, and a negative step entry 0.
  if (winStreakRewardIcon && !winStreakRewardIcons.empty()) winStreakRewardIcon->SetSprite(at(winStreakRewardIcons));
  if (winStreakProgressScale && !winStreakScaleIcons.empty()) winStreakProgressScale->SetFillAmount(at(winStreakScaleIcons));
}

void StartLevelPopup::Play() {
  if (actionStarted_ || isClosing()) return;
  // Set before the state change, so a second tap does nothing and a later Close only closes.
  actionStarted_ = true;
  ChangeStateTo("gameplay");
  Popup::Close();
}

void StartLevelPopup::Close() {
  if (isClosing()) return;
  if (!actionStarted_) {
    actionStarted_ = true;
    // Only a popup over the board has to go back to the map; elsewhere closing is enough.
    if (screens::ActiveGameScene()) ChangeStateTo("levels");
  }
  Popup::Close();
}

void StartLevelPopup::ShowWinStreakPopup() { screens::OpenAndWait(parentScene.get(), screens::kWinStreakPopup).Forget(); }

void StartLevelPopup::UpdateBonusesCount() {
  for (const auto& button : bonusSelectionButtons)
    if (button) button->UpdateAmount();
}

void RegisterStartLevelPopup() {
  eng::Engine::Get().templates().Register("Popups/StartLevelPopup", [](eng::GameObject* parent) {
    using namespace economy_ui;
    const eng::Vec2 size{900, 1120};
    auto* p = PopupFrame<StartLevelPopup>(parent, "StartLevelPopup", size, "");
    eng::GameObject* root = p->gameObject();
    p->titleText = root->transform()->Find("Title")->gameObject()->GetComponent<eng::Text>();
    CloseButton(root, size, Call<StartLevelPopup>(p, &StartLevelPopup::Close));
    // The best stars: grey behind, gold in front.
    for (int i = 0; i < 3; ++i) {
      const eng::Vec2 at{(i - 1) * 170.f, i == 1 ? 330.f : 300.f};
      ui::Image("StarBack" + std::to_string(i + 1), root, "UI/StarOff", {150, 150}, at)->raycastTarget = false;
      eng::Image* star = ui::Image("Star" + std::to_string(i + 1), root, "UI/StarOn", {150, 150}, at);
      star->raycastTarget = false;
      p->stars.push_back(star->gameObject());
    }
    // The win streak: the current step's reward and how far the streak has come.
    eng::GameObject* strip = ui::Element("WinStreak", root, {760, 150}, {0, 110});
    // The button fills the whole strip and lies behind the rest, whose raycastTarget is off so
    // that the tap reaches it.
    ui::Button("Info", strip, "", {760, 150}, {}, Call<StartLevelPopup>(p, &StartLevelPopup::ShowWinStreakPopup),
               kDayCellSprite);
    ui::Image("StreakIcon", strip, meta_art::kMedal, {110, 110}, {-310, 0})->raycastTarget = false;
    eng::Image* scaleBack = ui::Image("ScaleBack", strip, "UI/White", {420, 44}, {-20, 0}, eng::Color::Rgb(200, 190, 230));
    scaleBack->raycastTarget = false;
    eng::Image* scale = ui::Image("Scale", strip, "UI/White", {420, 44}, {-20, 0}, kOrange);
    // A filled image is what makes SetFillAmount cut the bar to the step's share of its width.
    scale->type = eng::Image::Type::Filled;
    scale->fillMethod = eng::Image::FillMethod::Horizontal;
    scale->raycastTarget = false;
    p->winStreakProgressScale = scale;
    p->winStreakRewardIcon = ui::Image("Reward", strip, RewardSprite(DailyBonusType::Coins1), {110, 110}, {290, 0});
    p->winStreakRewardIcon->raycastTarget = false;
    p->winStreakRoot = strip;
    if (const GameConfiguration* config = ZiraziRoravManager::Configuration()) {
      const size_t n = config->WinStreakItems.size();
      // One entry more than there are items, for the finished streak. Three items give rewards 0,
      // 1, 2, 2 and fills 0, 1/3, 2/3, 1; the last reward repeats beside the full bar.
      for (size_t k = 0; k <= n; ++k) {
        const auto& item = config->WinStreakItems[std::min(k, n > 0 ? n - 1 : 0)];
        p->winStreakRewardIcons.push_back(n > 0 && !item.Rewards.empty() ? RewardSprite(item.Rewards.front().type)
                                                                          : RewardSprite(DailyBonusType::Coins1));
        p->winStreakScaleIcons.push_back(n > 0 ? static_cast<float>(k) / static_cast<float>(n) : 0.f);
      }
    }
    // The pre-level bonuses.
    for (int i = 0; i < 3; ++i)
      p->bonusSelectionButtons.push_back(
          BonusSelectionButton::Create(root, static_cast<BonusType>(i), {(i - 1) * 230.f, -140}));
    ui::Button("PlayButton", root, TranslatedText::GetPlayText(), {480, 160}, {0, -400},
               Call<StartLevelPopup>(p, &StartLevelPopup::Play), "UI/Button", kGreen);
    // What other screens add to the popup, when the game has them.
    for (const char* extra : {screens::kStartLevelPopupTutorials, screens::kStartLevelCompetitionPanel})
      if (eng::Engine::Get().templates().Has(extra)) eng::Engine::Get().templates().Instantiate(extra, root);
    return root;
  });
}
