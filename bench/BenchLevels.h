#pragma once
// Levels the benchmarks play.

#include <string>

inline constexpr const char* kUnreachedGoal =
    "{\"$type\":\"Quorvane.Game.Common.ReachScoreGoal\",\"score\":2000000000}";

// One tile of a bench board, and a random candy over a floor element.
inline std::string BenchPiece(const char* kind, const char* type) {
  return std::string("{\"$type\":\"Quorvane.Game.Common.") + kind + "\",\"type\":\"" + type + "\"}";
}
inline std::string BenchCandyOn(const char* element) {
  return std::string("{\"$type\":\"Quorvane.Game.Common.CandyTile\",\"type\":\"RandomCandy\",\"elementType\":\"") +
         element + "\"}";
}

// A 9 x 9 level in all six colours from nine rows of nine characters: `cellOf` gives a
// character's tile (empty: a random candy). The score goal no run reaches comes first, then
// `moreGoals`; `moreFields` go beside the tiles. Moves enough for any run.
template <class CellOf>
std::string BenchLevel9x9(const char* const (&rows)[9], CellOf cellOf, const std::string& moreGoals = "",
                          const std::string& moreFields = "") {
  std::string cells;
  for (const char* row : rows)
    for (const char* c = row; *c; ++c) {
      std::string cell = cellOf(*c);
      if (cell.empty()) cell = BenchPiece("CandyTile", "RandomCandy");
      cells += (cells.empty() ? "" : ",") + cell;
    }
  return "{\"id\":1,\"width\":9,\"height\":9,\"limit\":1000000,\"availableColors\":[\"Blue\",\"Green\",\"Orange\","
         "\"Purple\",\"Red\",\"Yellow\"],\"score1\":1,\"score2\":2,\"score3\":3,\"goals\":[" +
         std::string(kUnreachedGoal) + moreGoals + "]," + moreFields + "\"tiles\":[" + cells + "]}";
}

// A 9 x 9 board of random candies in all six colours, a score goal no run reaches and moves enough
// for any run (a level needs a goal to be read).
inline std::string Level9x9() {
  const char* rows[9] = {".........", ".........", ".........", ".........", ".........",
                         ".........", ".........", ".........", "........."};
  return BenchLevel9x9(rows, [](char) { return std::string(); });
}

// The same board holding the floor elements, layered blocks and collectables, chocolate, bomb gems
// and water lilies: every row mixes several of them, random candies fill the rest.
inline std::string LevelMechanics9x9() {
  const char* rows[9] = {"i.h.s.r.o", ".I.S.R.O.", "m.2.w.x.b", ".k.d.e.3.", "p.i.g.h.s",
                         ".S.I.O.R.", "4.w.M.L.b", ".h.i.s.k.", "g.o.r.I.p"};
  return BenchLevel9x9(rows, [](char c) -> std::string {
    switch (c) {
      case 'i': return BenchCandyOn("Ice");
      case 'I': return BenchCandyOn("Ice2");
      case 'h': return BenchCandyOn("Honey");
      case 's': return BenchCandyOn("Syrup1");
      case 'S': return BenchCandyOn("Syrup2");
      case 'r': return BenchCandyOn("RainbowTile1");
      case 'R': return BenchCandyOn("RainbowTile2");
      case 'o': return BenchCandyOn("Overlayer1");
      case 'O': return BenchCandyOn("Overlayer2");
      case 'p': return BenchCandyOn("PoisonedIce");
      case 'm': return BenchPiece("SpecialBlockTile", "Marshmallow");
      case '2': return BenchPiece("SpecialBlockTile", "Marshmallow2");
      case '3': return BenchPiece("SpecialBlockTile", "Marshmallow3");
      case '4': return BenchPiece("SpecialBlockTile", "Marshmallow4");
      case 'M': return BenchPiece("SpecialBlockTile", "MultilayerBlock8");
      case 'L': return BenchPiece("SpecialBlockTile", "LayeredObstacle6");
      case 'w': return BenchPiece("SpecialBlockTile", "WaterLily");
      case 'x': return BenchPiece("SpecialBlockTile", "Chocolate");
      case 'b': return BenchPiece("CollectableTile", "Ball");
      case 'k': return BenchPiece("CollectableTile", "MultilayerCollectableLayer3");
      case 'd': return BenchPiece("CollectableTile", "MultilayerCollectableWithDropLayer3");
      case 'e': return BenchPiece("CollectableTile", "NewMultilayerCollectableLayer3");
      case 'g': return BenchPiece("BombGemTile", "RandomCandy");
      default: return {};
    }
  }, "", "\"bombGemChance\":1,");
}

// A 9 x 9 board of the charging blocks, generators and chains spread over every row, so that
// turns hit them: lamps, the three bonus generators, colour and rainbow tile generators, a
// vertical and a horizontal chain, movable rainbow tile generators among the candies.
inline std::string LevelGenerators9x9() {
  const char* rows[9] = {"L...b...c", "..d...k..", "r...M...L", ".b..v..c.", "....v....",
                         "d...e.hhf", "..k...r..", ".M..L....", "b...d...k"};
  return BenchLevel9x9(rows, [](char c) -> std::string {
    switch (c) {
      case 'L': return BenchPiece("SpecialBlockTile", "Lamp");
      case 'b': return BenchPiece("SpecialBlockTile", "BonusGenerator");
      case 'c': return BenchPiece("SpecialBlockTile", "BonusBombGenerator");
      case 'd': return BenchPiece("SpecialBlockTile", "BonusDoubleGenerator");
      case 'k': return BenchPiece("SpecialBlockTile", "ColorGenerator");
      case 'r': return BenchPiece("SpecialBlockTile", "RainbowTileGenerator");
      case 'v': return BenchPiece("SpecialBlockTile", "ChainGenerator");
      case 'e': return BenchPiece("SpecialBlockTile", "ChainGeneratorEnd");
      case 'h': return BenchPiece("SpecialBlockTile", "ChainGeneratorHorizontal");
      case 'f': return BenchPiece("SpecialBlockTile", "ChainGeneratorEndHorizontal");
      case 'M': return BenchPiece("CollectableTile", "MovableRainbowTileGeneratorLayer3");
      default: return {};
    }
  }, "", "\"colorGeneratorCandyColor\":\"Red\",");
}
