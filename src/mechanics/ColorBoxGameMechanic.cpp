/*
 * Decides from the piece that caused a hit whether a colour box loses a layer, then swaps in the
 * one-layer box or clears the cell. ColorOf tells whether the piece is a colour box at all, and
 * Breaks whether the cause counts; a hit that fails either test changes nothing. No state is kept,
 * as the box type holds both the colour and the number of layers.
 */
#include "mechanics/ColorBoxGameMechanic.h"

#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"

SpecialBlockType ColorBoxGameMechanic::GetColoredBoxBaseLayer(SpecialBlockType type) {
  switch (type) {
    case SB::ColorBoxRed2: return SB::ColorBoxRed;
    case SB::ColorBoxBlue2: return SB::ColorBoxBlue;
    case SB::ColorBoxGreen2: return SB::ColorBoxGreen;
    case SB::ColorBoxYellow2: return SB::ColorBoxYellow;
    case SB::ColorBoxPurple2: return SB::ColorBoxPurple;
    case SB::ColorBoxOrange2: return SB::ColorBoxOrange;
    default: return SB::ColorBoxBlue;
  }
}

std::optional<CandyColor> ColorBoxGameMechanic::ColorOf(SpecialBlockType type) {
  switch (type) {
    case SB::ColorBoxRed:
    case SB::ColorBoxRed2: return CandyColor::Red;
    case SB::ColorBoxBlue:
    case SB::ColorBoxBlue2: return CandyColor::Blue;
    case SB::ColorBoxGreen:
    case SB::ColorBoxGreen2: return CandyColor::Green;
    case SB::ColorBoxYellow:
    case SB::ColorBoxYellow2: return CandyColor::Yellow;
    case SB::ColorBoxPurple:
    case SB::ColorBoxPurple2: return CandyColor::Purple;
    case SB::ColorBoxOrange:
    case SB::ColorBoxOrange2: return CandyColor::Orange;
    default: return std::nullopt;
  }
}

bool ColorBoxGameMechanic::Breaks(const SpecialBlock& box, const eng::GameObject* cause) {
  if (!cause) return false;
  if (cause == box.gameObject()) return true;
  // ColorOf gives an empty optional for a type that is no colour box, and that equals no colour,
  // so such a block is not matched here.
  if (const Candy* candy = cause->GetComponent<Candy>(); candy && candy->color == ColorOf(box.type)) return true;
  // Colour plays no part for these: a red striped candy breaks a blue box too.
  if (cause->GetComponent<StripedCandy>() || cause->GetComponent<WrappedCandy>() || cause->GetComponent<ColorBomb>())
    return true;
  const SpecialBlock* block = cause->GetComponent<SpecialBlock>();
  return block && block->type == SB::BigBombBox;
}

void ColorBoxGameMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject* explodedTile,
                                        bool) {
  auto* box = dynamic_cast<SpecialBlock*>(tile);
  if (!box || !gameBoard || !ColorOf(box->type) || !Breaks(*box, explodedTile)) return;
  const int t = static_cast<int>(box->type);
  // Relies on the enum's numbering, where the two-layer types are the odd values: 35 has a lower
  // layer to place, 34 has none. Renumbering the enum so that this parity shifts would break the
  // test.
  const bool twoLayers = t % 2 == 1;
  // The lower layer takes the cell first, then the hit layer is counted, scored and pooled.
  PlaceLowerLayer(gameBoard, blockIdx, *box,
                  twoLayers ? std::optional<SpecialBlockType>(GetColoredBoxBaseLayer(box->type)) : std::nullopt);
  ApplyBlockHit(gameBoard, box);
}
