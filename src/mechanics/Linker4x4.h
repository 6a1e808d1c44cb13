#pragma once
// On each of the four cells of a linked 2x2 block: the special block of the block's parent, set
// when the level is laid out. A cell taken from its pool belongs to no block yet.

#include "board/turn/Tile.h"
#include "engine/core/Component.h"

class Linker4x4 : public eng::Component {
 public:
  eng::Ref<SpecialBlock> LinkToParent;

 protected:
  void OnEnable() override { LinkToParent = nullptr; }
};
