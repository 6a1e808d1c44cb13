// Booster mode of the in-level scene: the armed button, the dimming overlay with its instruction,
// and the board's mark for the turn.

#include "board/hud/BuyBoosterButton.h"
#include "board/turn/GameBoard.h"
#include "board/scene/GameScene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/TranslatedText.h"

namespace {

constexpr float kFadeInTime = 0.4f;
constexpr float kFadeOutTime = 0.2f;

// The canvas group of the component's object, added on first use. A group added here starts
// invisible and lets touches through, so the overlay does not flash or block before its fade-in.
// Null only when there is no component.
eng::CanvasGroup* GroupOf(eng::Component* c) {
  if (!c) return nullptr;
  eng::GameObject* go = c->gameObject();
  if (auto* g = go->GetComponent<eng::CanvasGroup>()) return g;
  auto* g = go->AddComponent<eng::CanvasGroup>();
  g->alpha = 0;
  g->blocksRaycasts = false;
  return g;
}

// The panel and its text fade as one; either may be missing.
void SetAlphas(GameScene& scene, float a) {
  if (auto* g = GroupOf(scene.ingameBoosterPanel.get())) g->alpha = a;
  if (auto* g = GroupOf(scene.ingameBoosterText.get())) g->alpha = a;
}

void SetBlocking(GameScene& scene, bool blocks) {
  if (auto* g = GroupOf(scene.ingameBoosterPanel.get())) g->blocksRaycasts = blocks;
}

}  // namespace

// Fades the overlay in and marks the board for the booster. Without a panel the mode is still
// armed, only the dimming is left out.
void GameScene::EnableBoosterMode(BuyBoosterButton* button) {
  currentBoosterButton = button;
  boosterMode = true;
  if (eng::Image* panel = ingameBoosterPanel.get()) {
    panel->gameObject()->SetActive(true);
    // Two fades running at once would both write the same alphas, so the earlier one is stopped
    // first.
    eng::KillTweensById(ingameBoosterBgTweenId);
    eng::Ref<GameScene> self(this);
    eng::Tween fade = eng::TweenValue(0, 1, kFadeInTime, [self](float a) {
                        if (self) SetAlphas(*self, a);
                      })
                          .SetTarget(panel->gameObject())
                          .OnComplete([self] {
                            // Touches are blocked only once the fade-in has finished, 0.4 s after
                            // arming.
                            if (self) SetBlocking(*self, true);
                          });
    ingameBoosterBgTweenId = fade.id();
  }
  if (GameBoard* board = gameBoard.get()) board->OnBoosterModeEnabled();
  // No button counts as the switch, for which the instruction text is left as it stands.
  const BoosterType type = button ? button->boosterType : BoosterType::Switch;
  if (type == BoosterType::Lollipop || type == BoosterType::Bomb || type == BoosterType::ColorBomb)
    if (eng::Text* text = ingameBoosterText.get()) text->SetText(TranslatedText::GetSelectTilebText());
}

void GameScene::DisableBoosterMode() {
  boosterMode = false;
  if (GameBoard* board = gameBoard.get()) {
    // A selection or drag begun in booster mode must not carry over into normal input.
    board->selectedTile = nullptr;
    board->drag = false;
  }
  eng::Image* panel = ingameBoosterPanel.get();
  if (!panel) return;
  eng::KillTweensById(ingameBoosterBgTweenId);
  const eng::CanvasGroup* group = GroupOf(panel);
  // Starts from the alpha reached so far: disarming at 0.5 fades from 0.5 to 0 instead of jumping
  // to full first.
  const float from = group ? group->alpha : 1.f;
  eng::Ref<GameScene> self(this);
  eng::Tween fade = eng::TweenValue(from, 0, kFadeOutTime, [self](float a) {
                      if (self) SetAlphas(*self, a);
                    })
                        .SetTarget(panel->gameObject())
                        .OnComplete([self] {
                          // The panel object stays active after the fade, so it is this switch
                          // that lets touches through it again.
                          if (self) SetBlocking(*self, false);
                        });
  // Kept too, so that arming again at once stops the fade-out.
  ingameBoosterBgTweenId = fade.id();
}
