#include "game/Screens.h"

#include "board/scene/GameScene.h"
#include "framework/BaseScene.h"

namespace screens {

GameScene* ActiveGameScene() {
  GameScene* scene = Find<GameScene>();
  return scene && scene->IsCanvasActive() ? scene : nullptr;
}

BaseScene* GrantScene() {
  if (GameScene* game = ActiveGameScene()) return game;
  for (BaseScene* scene : eng::Engine::Get().scenes().FindObjectsOfType<BaseScene>())
    if (!dynamic_cast<GameScene*>(scene) && scene->IsCanvasActive()) return scene;
  return nullptr;
}

BaseScene* FirstActiveScene() {
  for (BaseScene* scene : eng::Engine::Get().scenes().FindObjectsOfType<BaseScene>())
    if (scene->IsCanvasActive()) return scene;
  return nullptr;
}

}  // namespace screens
