/*
 * Lays the level buttons out along a winding path and keeps their look in step with the player's
 * progress. Start clones one button per level, subscribes to the "levels" state, then lets
 * InitLevelButtonsAsync connect the map's scroll callback to CullButtons and bring the current
 * level into view. From then on, entering the state refreshes the buttons, and scrolling decides
 * whether each one gets its text state on or off.
 */
#include "flow/LevelList.h"

#include <cmath>

#include "board/model/GameConfiguration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/FileUtils.h"
#include "framework/StateManager.h"
#include "flow/LevelScene.h"
#include "game/StoredKeys.h"

// Level 1 gives sin(0), so x is 0 and y is 360; level 2 gives 260 * sin(0.9), about 204, at height
// 610.
eng::Vec2 LevelList::PositionOf(int level, int /*count*/) {
  // A path that winds up from level 1 at the bottom.
  const float x = kPathSwing * std::sin(static_cast<float>(level - 1) * 0.9f);
  return {x, kBottomMargin + static_cast<float>(level - 1) * kLevelSpacing};
}

// Ten levels need 360 + 9 * 250 + 700 = 3310; a count of 0 or less is treated as one level, giving
// 1060.
float LevelList::ContentHeight(int count) {
  return kBottomMargin + static_cast<float>(std::max(1, count) - 1) * kLevelSpacing + kTopMargin;
}

void LevelList::Start() {
  int count = 1;
  try {
    count = FileUtils::LoadJsonFile<GameConfiguration>("game_configuration").levelsCount;
  } catch (const std::exception& e) {
    eng::log::Error("the level list has no level count: {}", e.what());
  }
  if (!LevelButtonTemplate) {
    eng::log::Error("the level list has no button to clone");
    return;
  }
  buttons.clear();
  // The template itself serves as level 1, so the loop starts at 2: a count of 3 makes two clones,
  // and a count that could not be loaded leaves just this button.
  buttons.push_back(LevelButtonTemplate);
  eng::GameObject* parent = LevelButtonTemplate->gameObject()->parent();
  for (int i = 2; i <= count; ++i) {
    // The template is a factory: each clone is built as the first button was.
    LevelButton* button = LevelButton::Create(parent);
    button->numLevel = i;
    eng::RectTransform* rect = eng::RectTransform::Of(button->gameObject());
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetAnchoredPosition(PositionOf(i, count));
    buttons.push_back(button);
  }
  eng::Ref<LevelList> self(this);
  if (StateManager* states = StateManager::Instance.get())
    if (StateManager::StateConfig* levels = states->GetByName("levels"))
      levels->onEnable.AddListener([self] {
        if (self) self->UpdateLevelButtons();
      });
  InitLevelButtonsAsync(self).Forget();
}

eng::Task<void> LevelList::InitLevelButtons() { return InitLevelButtonsAsync(eng::Ref<LevelList>(this)); }

eng::Task<void> LevelList::InitLevelButtonsAsync(eng::Ref<LevelList> self) {
  if (!self) co_return;
  LevelScene* scene = eng::Engine::Get().scenes().FindObjectOfType<LevelScene>(true);
  self->levelScene = scene;
  if (!scene) co_return;
  // Set before the scroll below, because ScrollToLevel ends by calling it, which gives the first
  // culling.
  scene->_onScrollViewPositionChanged = [self] {
    if (self) self->CullButtons();
  };
  co_await scene->ScrollToCurrentLevelAsync();
}

void LevelList::UpdateLevelButtons() {
  const int next = StoredKeys::StoredNextLevel();
  for (const auto& button : buttons)
    if (button) button->UpdateState(next);
  if (levelScene) levelScene->ScrollToCurrentLevel();
}

void LevelList::CullButtons() {
  // Brings the layout up to date first, so that the corners read below belong to the present
  // scroll position.
  eng::Canvas::ForceUpdateCanvases();
  for (const auto& button : buttons)
    if (button) button->SetTextState(isFullyVisible(button->GetButtonImage()));
}

bool LevelList::isFullyVisible(const eng::Image* image) {
  if (!image) return false;
  eng::Vec2 corners[4];
  eng::RectTransform::Of(const_cast<eng::GameObject*>(image->gameObject()))->GetWorldCorners(corners);
  const auto& screen = eng::Engine::Get().screen();
  for (const eng::Vec2& c : corners)
    if (c.x >= 0 && c.x < static_cast<float>(screen.width) && c.y >= 0 && c.y < static_cast<float>(screen.height))
      return true;
  return false;
}
