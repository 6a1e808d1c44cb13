/*
 * Builds the row of booster buttons and decides which of them a level shows. Build comes first,
 * since SetData and UpdateAmount only walk the stored references. SetData sets both visibility and
 * counts, while UpdateAmount touches counts alone, so a change of level needs SetData.
 */
#include "board/hud/BoosterBar.h"

#include "board/hud/BuyBoosterButton.h"
#include "board/model/GameConfiguration.h"
#include "board/api/GameManagerApi.h"
#include "board/model/Level.h"
#include "engine/ui/LayoutGroup.h"

void BoosterBar::SetData(const Level&) {
  IGameManager* gm = IGameManager::Get();
  const int selected = gm ? gm->lastSelectedLevel() : 1;
  for (auto& ref : buttons) {
    BuyBoosterButton* b = ref.get();
    if (!b) continue;
    const BoosterType t = b->boosterType;
    bool shown = t == BoosterType::Lollipop || t == BoosterType::Bomb || t == BoosterType::Cross;
    // A booster the configuration gives no start level has no level to appear at.
    if (shown && gm) {
      const auto& starts = gm->gameConfig().boosterStartLevel;
      const auto it = starts.find(t);
      // The start level itself counts: a booster starting at 10 is hidden at level 9 and shown at
      // 10.
      shown = it != starts.end() && it->second <= selected;
    } else {
      // Also reached without a game manager, which hides the whole bar.
      shown = false;
    }
    b->gameObject()->SetActive(shown);
    if (shown) b->UpdateAmount(BuyBoosterButton::HeldCount(t));
  }
}

void BoosterBar::UpdateAmount() {
  for (auto& ref : buttons)
    if (BuyBoosterButton* b = ref.get()) b->UpdateAmount(BuyBoosterButton::HeldCount(b->boosterType));
}

BoosterBar* BoosterBar::Build(eng::GameObject* bar, BaseScene* scene) {
  auto* layout = bar->AddComponent<eng::HorizontalLayoutGroup>();
  layout->spacing = 50;
  layout->childAlignment = eng::TextAnchor::MiddleCenter;
  auto* component = bar->AddComponent<BoosterBar>();
  for (BoosterType t : {BoosterType::Lollipop, BoosterType::Bomb, BoosterType::Cross})
    component->buttons.emplace_back(BuyBoosterButton::Create(bar, t, scene));
  return component;
}
