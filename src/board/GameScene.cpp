/*
 * Both coroutines complete without waiting or changing the scene's state.
 */
#include "board/GameScene.h"

eng::Task<void> GameScene::CheckEndGame(int) { co_return; }

eng::Task<void> GameScene::OpenWinPopup() { co_return; }
