/*
 * Keeps a box's label at the number of candies still to collect. Start finds the colour from the
 * box, the board and the text; Update then asks Left for the number on every call, so the label
 * follows the board's collected candies without being notified.
 */
#include "mechanics/Unbreakable4x4Count.h"

#include <algorithm>
#include <string>

#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"

CandyColor Unbreakable4x4Count::ColorOf(SpecialBlockType type) {
  using T = SpecialBlockType;
  switch (type) {
    case T::UnbreakableCollectionRed: return CandyColor::Red;
    case T::UnbreakableCollectionGreen: return CandyColor::Green;
    case T::UnbreakableCollectionYellow: return CandyColor::Yellow;
    case T::UnbreakableCollectionBlue: return CandyColor::Blue;
    case T::UnbreakableCollectionOrange: return CandyColor::Orange;
    case T::UnbreakableCollectionPurple: return CandyColor::Purple;
    default: return CandyColor::Blue;
  }
}

int Unbreakable4x4Count::Left(const GameBoard& board, CandyColor color) {
  if (!board.level) return 0;
  const size_t c = static_cast<size_t>(color);
  // A colour past the end of the level's list needs nothing. With 20 needed and 14 collected the
  // result is 6; with 25 collected, -5 is raised to 0.
  const int need = c < board.level->unbreakable4x4Count.size() ? board.level->unbreakable4x4Count[c] : 0;
  const auto have = board.gameState.collectedCandies.find(color);
  return std::max(0, need - (have != board.gameState.collectedCandies.end() ? have->second : 0));
}

void Unbreakable4x4Count::Start() {
  // The box may sit on this object or on a parent; without one the preset colour stays.
  const Unbreakable* box = GetComponent<Unbreakable>();
  if (!box) box = gameObject()->GetComponentInParent<Unbreakable>();
  if (box) color = ColorOf(box->type);
  if (!gameBoard) gameBoard = eng::Engine::Get().scenes().FindObjectOfType<GameBoard>();
  label = GetComponent<eng::TextMesh>();
}

void Unbreakable4x4Count::Update() {
  if (!label || !gameBoard) return;
  label->SetText(std::to_string(Left(*gameBoard, color)));
}
