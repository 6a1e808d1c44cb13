#pragma once
// A group of equal-coloured candies found by a detector, and the detectors: straight runs, T and L
// shapes. Detection only reads the board.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

class GameBoard;

enum class MatchType { Horizontal = 0, Vertical = 1, TShaped = 2, LShaped = 3 };

class Match {
 public:
  MatchType type = MatchType::Horizontal;
  std::vector<eng::GameObject*> tiles;
  void AddTile(eng::GameObject* piece) { tiles.push_back(piece); }
  bool Contains(const eng::GameObject* piece) const;
  // Some piece of this match is among the pieces of the other.
  bool Touches(const Match& other) const;
};

class MatchDetector {
 public:
  virtual ~MatchDetector() = default;
  virtual std::vector<Match> DetectMatches(const GameBoard& board) const = 0;
};

class HorizontalMatchDetector final : public MatchDetector {
 public:
  std::vector<Match> DetectMatches(const GameBoard& board) const override;
};
class VerticalMatchDetector final : public MatchDetector {
 public:
  std::vector<Match> DetectMatches(const GameBoard& board) const override;
};
class TshapedMatchDetector final : public MatchDetector {
 public:
  std::vector<Match> DetectMatches(const GameBoard& board) const override;
};
class LshapedMatchDetector final : public MatchDetector {
 public:
  std::vector<Match> DetectMatches(const GameBoard& board) const override;
};
