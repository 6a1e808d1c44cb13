#pragma once
// The level's popups: the goals shown at level start, the win, lose and out-of-moves popups
// (flow/EndGamePopup.h, flow/WinPopup.h, flow/NoMovesOrTimePopup.h) and the booster pack bought
// from the in-level booster bar. The money box's filling popup is the economy's (game/MoneyBox.h).

#include "flow/BuyItemPopups.h"
#include "flow/StartLevelPopup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/EndGamePopup.h"
#include "flow/NoMovesOrTimePopup.h"
#include "flow/WinPopup.h"
#include "framework/Popup.h"

// Registers the templates "Popups/LevelGoalsPopup", "Popups/WinPopup", "Popups/LosePopup",
// "Popups/NoMovesOrTimePopup", "Popups/StartLevelPopup", "Popups/BuyBonusPopup" and
// "Popups/BuyBoostersPopup", with the reward popup, the economy's
// popups the level opens (the money box's filling among them) and the meta game's popups.
void RegisterLevelPopups();
