#pragma once
// The count label on a colour unbreakable box: how many candies of the box's colour the player
// must still collect before the boxes of that colour open (never below 0).

#include "board/model/Enums.h"
#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

class GameBoard;

class Unbreakable4x4Count : public eng::Component {
 public:
  CandyColor color = CandyColor::Blue;
  eng::Ref<GameBoard> gameBoard;
  eng::Ref<eng::TextMesh> label;

  // The colour of a colour unbreakable box type (Blue for any other type).
  static CandyColor ColorOf(SpecialBlockType type);
  // What the label shows on that board.
  static int Left(const GameBoard& board, CandyColor color);

 protected:
  void Start() override;
  void Update() override;
};
