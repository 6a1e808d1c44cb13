/*
 * Gathers the registrations of the level's popups behind one call, which RegisterLevelScene makes
 * before the scene itself is registered. Each call hands over to the function that registers one
 * group, so a new group is added with one more line.
 */
#include "flow/LevelPopups.h"

#include "board/api/GameManagerApi.h"
#include "board/look/BoardArt.h"
#include "board/model/GameConfiguration.h"
#include "engine/core/Engine.h"
#include "engine/json/EnumNames.h"
#include "engine/render/Animator.h"
#include "framework/AnimatedButton.h"
#include "framework/FrameworkAnimations.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "flow/RewardPopup.h"
#include "game/CoinsSystem.h"
#include "game/EconomyUi.h"
#include "game/MetaPopups.h"
#include "game/StoredKeys.h"

// ---------------------------------------------------------------- templates

void RegisterLevelPopups() {
  RegisterRewardPopup();
  RegisterEconomyPopups();
  RegisterEndGamePopups();
  RegisterWinPopup();
  RegisterNoMovesOrTimePopup();
  RegisterMetaPopups();
  RegisterStartLevelPopup();
  RegisterBuyItemPopups();
}
