#pragma once
// Marks the parent object of a step-counting 2x2 block (syrup generator, big bomb box, new
// multilayer collectable generator, lamp generator): the object drawn over the four cells that
// carries the block's special block. That block's countedAsDestroyed says whether the block has
// already taken its step in this turn; the big bomb box mechanic clears it at every turn end.

#include "board/turn/Tile.h"
#include "engine/core/Component.h"

class BigBomb : public eng::Component {
 public:
  // The parent's special block; when not set, the one on the component's own object.
  eng::Ref<SpecialBlock> specialBlock;

  SpecialBlock* Block() const { return specialBlock ? specialBlock.get() : GetComponent<SpecialBlock>(); }
};
