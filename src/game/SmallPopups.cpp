/*
 * Registers the loading popup, opens a button's link, reports the screen rectangle and, in Debug
 * builds, supplies cheats. DebugToolsPlacer checks on every update whether the debug buttons are
 * present and has the debug_tools builders add them; these attach the cheat components and connect
 * the clicks. The builders exist in Release too, where they return null, so a caller needs no
 * #ifdef.
 */
#include "game/SmallPopups.h"

#include "board/model/Level.h"
#include "board/hud/GameUi.h"
#include "board/scene/GameScene.h"
#include "board/turn/GameBoard.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/Links.h"
#include "engine/services/Services.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/Screens.h"

void OpenLinkButton::OnButtonPressed() {
  // Reported first, as opening the link can take the player out of the game.
  LumoraAnalytics::OpenNewGameLink();
  eng::Services::Get().links().Open(androidUrl);
}

eng::Rect CustomScreen::safeArea() {
  const eng::Vec2 size = eng::ScreenSize();
  return {0, 0, size.x, size.y};
}

#ifndef NDEBUG

// Hides the step buttons only: the component sits on their container, not on the panel with the
// toggle.
void ProgressCheatHelper::Start() { gameObject()->SetActive(false); }

void ProgressCheatHelper::ChangeCurrentLevel(int step) {
  // A missing value counts as 0, so a step of -10 on a fresh start stores -10. It is written
  // before the list refreshes, so the list can read the new value.
  eng::Prefs().SetInt("next_level", eng::Prefs().GetInt("next_level", 0) + step);
  if (ILevelList* list = screens::Find<ILevelList>()) list->UpdateLevelButtons();
}

void WinCheatButton::WinGame() {
  GameScene* scene = screens::Find<GameScene>();
  GameBoard* board = scene ? scene->gameBoard.get() : nullptr;
  if (!scene || !scene->level || !board) {
    eng::log::Error("win cheat: there is no level being played");
    return;
  }
  // Marks the goals and nothing more; empty entries are skipped.
  for (const auto& goal : scene->level->goals)
    if (goal) goal->SetComplete(board->gameState, *scene->level);
  eng::log::Info("win cheat: the goals of level {} are met", scene->level->id);
}

// The search by name prevents a second copy on the next update, so the names here must match those
// the builders use.
void DebugToolsPlacer::Update() {
  if (GameScene* game = screens::ActiveGameScene())
    if (GameUi* hud = game->gameUi.get(); hud && !hud->gameObject()->transform()->Find("WinCheatButton"))
      debug_tools::BuildWinCheatButton(hud->gameObject());
  if (ILevelList* list = screens::Find<ILevelList>())
    if (auto* c = dynamic_cast<eng::Component*>(list))
      if (eng::Canvas* canvas = eng::RectTransform::Of(c->gameObject())->canvas()) {
        eng::GameObject* root = canvas->gameObject();
        if (!root->transform()->Find("DebugPanel")) debug_tools::BuildMapDebugPanel(root);
      }
}

#endif

namespace debug_tools {

eng::GameObject* BuildMapDebugPanel([[maybe_unused]] eng::GameObject* canvas) {
#ifdef NDEBUG
  return nullptr;
#else
  if (!canvas) return nullptr;
  eng::GameObject* root = ui::Element("DebugPanel", canvas, {140, 70}, {90, -300}, {0, 1});
  eng::GameObject* tools = ui::Element("ProgressCheat", root, {560, 100}, {350, 0});
  auto* cheat = tools->AddComponent<ProgressCheatHelper>();
  eng::Ref<ProgressCheatHelper> ref(cheat);
  const int steps[] = {-10, -1, 1, 10};
  // The centres are -210, -70, 70 and 210: buttons 130 wide with gaps of 10.
  float x = -210;
  for (int step : steps) {
    // Only positive steps need a sign added, as to_string writes the minus itself.
    ui::Button("Step", tools, (step > 0 ? "+" : "") + std::to_string(step), {130, 90}, {x, 0}, [ref, step] {
      if (ref) ref->ChangeCurrentLevel(step);
    }, "UI/Button", economy_ui::kOrange);
    x += 140;
  }
  eng::Ref<eng::GameObject> toolsRef(tools);
  // The toggle is a child of the panel, not of the tools, so it stays clickable while they are
  // hidden.
  ui::Button("DebugToggle", root, "debug", {140, 70}, {}, [toolsRef] {
    if (toolsRef) toolsRef->SetActive(!toolsRef->activeSelf());
  }, "UI/White", eng::Color(0, 0, 0, 0.5f));
  return root;
#endif
}

eng::GameObject* BuildWinCheatButton([[maybe_unused]] eng::GameObject* canvas) {
#ifdef NDEBUG
  return nullptr;
#else
  if (!canvas) return nullptr;
  // No handler is passed yet, because it needs the cheat component, which is added to the finished
  // button below.
  AnimatedButton* button =
      ui::Button("WinCheatButton", canvas, "win", {120, 80}, {-80, 135}, nullptr, "UI/White", eng::Color(0, 0, 0, 0.5f));
  eng::RectTransform* rect = eng::RectTransform::Of(button->gameObject());
  rect->SetAnchors({1, 0}, {1, 0});
  // Set again after the anchors, as the position is measured from them. At 120 wide, the button
  // ends 20 units from the right edge.
  rect->SetAnchoredPosition({-80, 135});
  auto* cheat = button->gameObject()->AddComponent<WinCheatButton>();
  button->onClick.AddListener(economy_ui::Call<WinCheatButton>(cheat, &WinCheatButton::WinGame));
  return button->gameObject();
#endif
}

}  // namespace debug_tools

void RegisterSmallPopups() {
  eng::Engine::Get().templates().Register(screens::kLoadingPopup, [](eng::GameObject* parent) {
    auto* p = economy_ui::PopupFrame<LoadingPopup>(parent, "LoadingPopup", {700, 400}, TranslatedText::GetLoadingText());
    return p->gameObject();
  });
}
