#pragma once
// The popup templates of the board: "Popups/RegenLevelPopup" (the no-move notice) and
// "Popups/SpecialCandiesAwardPopup" (the end-of-level bonus announcement). Registering twice is
// harmless.

#include "engine/core/GameObject.h"

void RegisterBoardPopups();

eng::GameObject* BuildRegenLevelPopup(eng::GameObject* parent);
eng::GameObject* BuildSpecialCandiesAwardPopup(eng::GameObject* parent);
