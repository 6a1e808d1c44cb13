#pragma once
// One level's definition, read from the resource "Levels/<n>" (resources/Levels/<n>.json): the board
// size, the limit, the colours, the goals, the cells and the mechanics' settings. The keys of the
// file are the field names below; a missing key keeps the default.
//
// The record is live during play: the board turns null cells into EmptyTiles at the end of its
// set-up and the element mechanics change cells' elementType. A restart reads the file afresh.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/model/Enums.h"
#include "board/model/Goal.h"
#include "board/model/LevelTile.h"

namespace eng::json {
class Context;
}

// A cell's coordinates: column x from the left, row y from the top.
class TileDef {
 public:
  TileDef(int x_, int y_) : x(x_), y(y_) {}
  const int x;
  const int y;
  bool operator==(const TileDef&) const = default;
};

class Level {
 public:
  // The game's reading of "Levels/<number>": Read, then CheckPlayable. Every failure (missing
  // resource, text that is not JSON, a bad field, a failed check) is logged and thrown as
  // eng::json::Error naming the resource and the field; the caller then does not start the level.
  static Level Load(int number, int maxFieldSize = 0);
  // Reads the file and checks what laying it out needs (Validate) and that its id is the number.
  static Level Read(int number);
  // "Levels/" followed by the number in decimal.
  static std::string ResourceName(int number);
  static bool Exists(int number);
  // The levels the game has: 1, 2, ... up to the first number without a resource.
  static int Count();

  // What the board needs to lay the level out: positive width and height, exactly width x height
  // cells, at least one colour for new candies. Throws eng::json::Error through ctx. Thresholds that
  // do not ascend, or a score3 of 0 (the star bar divides by it), are only logged.
  void Validate(eng::json::Context& ctx) const;
  // What playing the level to an end needs: a board that fits maxFieldSize cells across and down
  // (when that is above 0), starting pieces that can make a move, two colours or more, at least one
  // move on a moves level, at least one goal and no negative goal count. Throws eng::json::Error
  // through ctx; fewer than three colours is only logged.
  void CheckPlayable(eng::json::Context& ctx, int maxFieldSize) const;

  // The cell at (x, y), or null outside the board (or for a null cell).
  LevelTile* Cell(int x, int y);
  const LevelTile* Cell(int x, int y) const;
  // The cell at index x + y * width, or null outside the list.
  LevelTile* CellAt(int index);
  const LevelTile* CellAt(int index) const;

  // Works out every goal's target once (GetCount on each, which stores counted amounts); the board
  // calls it at set-up, after which the goals' amounts are the targets everyone reads.
  void ComputeGoalTargets();

  int id = 0;
  int width = 0;
  int height = 0;
  std::vector<std::unique_ptr<LevelTile>> tiles;  // row by row from the top, index x + y * width
  LimitType limitType = LimitType::Moves;
  int limit = 0;
  std::vector<std::unique_ptr<Goal>> goals;
  std::vector<CandyColor> availableColors;
  std::array<CandyColor, 4> multicolorBoxColors = {CandyColor::Blue, CandyColor::Blue, CandyColor::Blue,
                                                   CandyColor::Blue};
  int score1 = 0;
  int score2 = 0;
  int score3 = 0;
  bool awardSpecialCandies = false;
  AwardedSpecialCandyType awardedSpecialCandyType = AwardedSpecialCandyType::Striped;
  int collectableChance = 0;
  int honeycombFilledShare = 0;
  int bombGemChance = 0;
  int maxScarabsCount = 0;
  std::map<BoosterType, bool> availableBoosters;  // read but not consulted
  bool dropGemsWithCrystals = false;
  CandyColor dropGemsColor = CandyColor::Blue;
  bool dropMultilayerCollectable = false;
  bool dropNewMultilayerCollectable = false;
  bool stopDropCherryCollectable = false;
  std::array<int, 6> unbreakable4x4Count = {0, 0, 0, 0, 0, 0};  // per CandyColor number
  CandyColor colorGeneratorCandyColor = CandyColor::Blue;

  template <class V>
  void Visit(V& v) {
    v("id", id);
    v("width", width);
    v("height", height);
    v("tiles", tiles);
    v("limitType", limitType);
    v("limit", limit);
    v("goals", goals);
    v("availableColors", availableColors);
    v("multicolorBoxColors", multicolorBoxColors);
    v("score1", score1);
    v("score2", score2);
    v("score3", score3);
    v("awardSpecialCandies", awardSpecialCandies);
    v("awardedSpecialCandyType", awardedSpecialCandyType);
    v("collectableChance", collectableChance);
    v("honeycombFilledShare", honeycombFilledShare);
    v("bombGemChance", bombGemChance);
    v("maxScarabsCount", maxScarabsCount);
    v("availableBoosters", availableBoosters);
    v("dropGemsWithCrystals", dropGemsWithCrystals);
    v("dropGemsColor", dropGemsColor);
    v("dropMultilayerCollectable", dropMultilayerCollectable);
    v("dropNewMultilayerCollectable", dropNewMultilayerCollectable);
    v("stopDropCherryCollectable", stopDropCherryCollectable);
    v("unbreakable4x4Count", unbreakable4x4Count);
    v("colorGeneratorCandyColor", colorGeneratorCandyColor);
  }
};

// The reader entry point by its usual name: Level::Load.
inline Level LoadLevel(int number, int maxFieldSize = 0) { return Level::Load(number, maxFieldSize); }
