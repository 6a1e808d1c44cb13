#pragma once
// The step counter on the parent object of a step-counting 2x2 block (syrup generator, big bomb
// box, new multilayer collectable generator, lamp generator): the object drawn over the four cells
// that carries the block's special block and one marker per step. The block goes off once it has
// taken a step per marker. The parent block's countedAsDestroyed says whether the block has
// already taken its step in this turn; the big bomb box mechanic clears it at every turn end.

#include <vector>

#include "board/turn/Tile.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

enum class BigBombShowMode {
  GreaterOrEqual = 0,  // marker i shows while i >= step: the steps still to take
  Less = 1,            // i < step: the steps taken
  Equal = 2,           // only marker i == step
};

class BigBomb : public eng::Component {
 public:
  // One marker per step, set on the template.
  std::vector<eng::Ref<eng::GameObject>> ActivationPoints;
  // The block's four cells, in the order top left, top right, bottom left, bottom right.
  std::vector<eng::Ref<eng::GameObject>> Tiles;
  BigBombShowMode ShowMode = BigBombShowMode::GreaterOrEqual;
  // The parent's special block; when not set, the one on the component's own object.
  eng::Ref<SpecialBlock> specialBlock;

  SpecialBlock* Block() const { return specialBlock ? specialBlock.get() : GetComponent<SpecialBlock>(); }

  int Step() const { return _step; }
  // Stores the step and shows the markers the mode names for it.
  virtual void SetStep(int step);
  void ResetBombState() { SetStep(0); }
  void NextStep() { SetStep(_step + 1); }
  bool IsFull() const { return _step >= static_cast<int>(ActivationPoints.size()); }
  // The world position of the marker of the step just taken (the block's own before any step or
  // without markers).
  eng::Vec3 CurrentStepPosition() const;

 protected:
  // A parent taken from its pool starts a fresh block: no step, no cells.
  void OnEnable() override;
  // Shows the markers of the current step once the object is on the board (the step itself is
  // the set-up's, which may have run and even been hit before the first frame).
  void Start() override { SetStep(_step); }

  int _step = 0;
};

// The lamp generator's counter: it shows only the marker of the current step, whatever the mode.
class LampGenerator : public BigBomb {
 public:
  void SetStep(int step) override;
};
