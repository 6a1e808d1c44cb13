#pragma once
// The board's 43 level mechanics in their fixed order (index = position in the board's list).

#include <array>
#include <memory>

#include "board/api/GameMechanicInterfaces.h"

constexpr int kGameMechanicCount = 43;
using GameMechanicList = std::array<std::unique_ptr<IGameMechanic>, kGameMechanicCount>;

// One new instance of each mechanic, in list order.
GameMechanicList CreateGameMechanics();
