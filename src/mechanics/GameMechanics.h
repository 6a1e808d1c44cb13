#pragma once
// The mechanics a board plays with: the 43 level mechanics in their fixed order (index = position
// in the board's list), the conveyor belts and the gem generator. The scene builder hands them to
// the board.

#include "board/api/GameMechanicList.h"

// One new instance of each mechanic, in list order.
GameMechanicList CreateGameMechanics();
// The list, the conveyor and the cell filler, as a board needs them.
BoardMechanics CreateBoardMechanics();
