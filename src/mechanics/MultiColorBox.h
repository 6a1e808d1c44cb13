#pragma once
// The parent of a multi-colour box: one coloured part per colour it still wants. A part is ticked
// off (hidden) by a hit of its colour; the box is full once every part is ticked. The box also
// keeps which pieces and colours have hit it in the running turn, so one match or one blast ticks
// it once.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "board/model/Enums.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class MultiColorBox : public eng::Component {
 public:
  // A piece that hit the box (by the serial it got from its pool; 0 for no piece) and the colour
  // of that hit, if it had one.
  using Record = std::pair<std::uint64_t, std::optional<CandyColor>>;

  std::vector<eng::Ref<eng::SpriteRenderer>> Parts;  // set on the template
  std::vector<std::string> PartSprites;              // the part picture of each CandyColor
  std::vector<eng::Ref<eng::GameObject>> Tiles;      // the four cells, as the set-up links them
  std::vector<Record> processedMatches;

  // Gives part i the colour partColors[i] (and its picture) and shows every part.
  void Init(std::span<const CandyColor> partColors);
  // Ticks off the first part of the colour not ticked yet; false when there is none.
  bool Activate(CandyColor candyColor);
  // The colours of the parts not ticked yet, in part order (a colour on two parts twice).
  std::vector<CandyColor> LeftColors() const;
  bool IsFull() const { return _activatedParts.size() == Parts.size(); }
  const std::vector<int>& activatedParts() const { return _activatedParts; }

 protected:
  // A box taken from its pool starts fresh: every part shown, nothing ticked or recorded.
  void OnEnable() override;

 private:
  std::vector<int> _activatedParts;
  std::vector<CandyColor> _partColors;
};
