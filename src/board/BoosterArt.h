#pragma once
// The pictures of the in-level boosters, tools of their own rather than pieces of the board:
//   Booster/Lollipop   a mallet            Booster/Bomb       a round bomb with a lit fuse
//   Booster/Switch     two turning arrows  Booster/ColorBomb  a rainbow orb in a gold ring
//   Booster/Cross      a cross of beams with arrow heads

#include <string>

#include "board/Enums.h"

// The booster's picture, drawn on first use.
std::string BoosterIconSprite(BoosterType type);
