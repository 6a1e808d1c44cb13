#pragma once
// Levels the benchmarks play.

#include <string>

inline constexpr const char* kUnreachedGoal =
    "{\"$type\":\"Quorvane.Game.Common.ReachScoreGoal\",\"score\":2000000000}";

// A 9 x 9 board of random candies in all six colours, a score goal no run reaches and moves enough
// for any run (a level needs a goal to be read).
inline std::string Level9x9() {
  std::string cells;
  for (int i = 0; i < 81; ++i)
    cells += std::string(i ? "," : "") + "{\"$type\":\"Quorvane.Game.Common.CandyTile\",\"type\":\"RandomCandy\"}";
  return "{\"id\":1,\"width\":9,\"height\":9,\"limit\":1000000,\"availableColors\":[\"Blue\",\"Green\",\"Orange\","
         "\"Purple\",\"Red\",\"Yellow\"],\"score1\":1,\"score2\":2,\"score3\":3,\"goals\":[" + std::string(kUnreachedGoal) + "],\"tiles\":[" +
         cells + "]}";
}

// The same board holding the floor elements, layered blocks and collectables, chocolate, bomb gems
// and water lilies: every row mixes several of them, random candies fill the rest.
inline std::string LevelMechanics9x9() {
  const char* rows[9] = {"i.h.s.r.o", ".I.S.R.O.", "m.2.w.x.b", ".k.d.e.3.", "p.i.g.h.s",
                         ".S.I.O.R.", "4.w.M.L.b", ".h.i.s.k.", "g.o.r.I.p"};
  auto candyOn = [](const char* element) {
    return std::string("{\"$type\":\"Quorvane.Game.Common.CandyTile\",\"type\":\"RandomCandy\",\"elementType\":\"") +
           element + "\"}";
  };
  auto piece = [](const char* kind, const char* type) {
    return std::string("{\"$type\":\"Quorvane.Game.Common.") + kind + "\",\"type\":\"" + type + "\"}";
  };
  std::string cells;
  for (const char* row : rows)
    for (const char* c = row; *c; ++c) {
      std::string cell;
      switch (*c) {
        case 'i': cell = candyOn("Ice"); break;
        case 'I': cell = candyOn("Ice2"); break;
        case 'h': cell = candyOn("Honey"); break;
        case 's': cell = candyOn("Syrup1"); break;
        case 'S': cell = candyOn("Syrup2"); break;
        case 'r': cell = candyOn("RainbowTile1"); break;
        case 'R': cell = candyOn("RainbowTile2"); break;
        case 'o': cell = candyOn("Overlayer1"); break;
        case 'O': cell = candyOn("Overlayer2"); break;
        case 'p': cell = candyOn("PoisonedIce"); break;
        case 'm': cell = piece("SpecialBlockTile", "Marshmallow"); break;
        case '2': cell = piece("SpecialBlockTile", "Marshmallow2"); break;
        case '3': cell = piece("SpecialBlockTile", "Marshmallow3"); break;
        case '4': cell = piece("SpecialBlockTile", "Marshmallow4"); break;
        case 'M': cell = piece("SpecialBlockTile", "MultilayerBlock8"); break;
        case 'L': cell = piece("SpecialBlockTile", "LayeredObstacle6"); break;
        case 'w': cell = piece("SpecialBlockTile", "WaterLily"); break;
        case 'x': cell = piece("SpecialBlockTile", "Chocolate"); break;
        case 'b': cell = piece("CollectableTile", "Ball"); break;
        case 'k': cell = piece("CollectableTile", "MultilayerCollectableLayer3"); break;
        case 'd': cell = piece("CollectableTile", "MultilayerCollectableWithDropLayer3"); break;
        case 'e': cell = piece("CollectableTile", "NewMultilayerCollectableLayer3"); break;
        case 'g': cell = piece("BombGemTile", "RandomCandy"); break;
        default: cell = piece("CandyTile", "RandomCandy"); break;
      }
      cells += (cells.empty() ? "" : ",") + cell;
    }
  return "{\"id\":1,\"width\":9,\"height\":9,\"limit\":1000000,\"availableColors\":[\"Blue\",\"Green\",\"Orange\","
         "\"Purple\",\"Red\",\"Yellow\"],\"score1\":1,\"score2\":2,\"score3\":3,\"goals\":[" + std::string(kUnreachedGoal) + "],\"bombGemChance\":1,"
         "\"tiles\":[" + cells + "]}";
}

// A 9 x 9 board of the charging blocks, generators and chains spread over every row, so that
// turns hit them: lamps, the three bonus generators, colour and rainbow tile generators, a
// vertical and a horizontal chain, movable rainbow tile generators among the candies.
inline std::string LevelGenerators9x9() {
  const char* rows[9] = {"L...b...c", "..d...k..", "r...M...L", ".b..v..c.", "....v....",
                         "d...e.hhf", "..k...r..", ".M..L....", "b...d...k"};
  auto piece = [](const char* kind, const char* type) {
    return std::string("{\"$type\":\"Quorvane.Game.Common.") + kind + "\",\"type\":\"" + type + "\"}";
  };
  std::string cells;
  for (const char* row : rows)
    for (const char* c = row; *c; ++c) {
      std::string cell;
      switch (*c) {
        case 'L': cell = piece("SpecialBlockTile", "Lamp"); break;
        case 'b': cell = piece("SpecialBlockTile", "BonusGenerator"); break;
        case 'c': cell = piece("SpecialBlockTile", "BonusBombGenerator"); break;
        case 'd': cell = piece("SpecialBlockTile", "BonusDoubleGenerator"); break;
        case 'k': cell = piece("SpecialBlockTile", "ColorGenerator"); break;
        case 'r': cell = piece("SpecialBlockTile", "RainbowTileGenerator"); break;
        case 'v': cell = piece("SpecialBlockTile", "ChainGenerator"); break;
        case 'e': cell = piece("SpecialBlockTile", "ChainGeneratorEnd"); break;
        case 'h': cell = piece("SpecialBlockTile", "ChainGeneratorHorizontal"); break;
        case 'f': cell = piece("SpecialBlockTile", "ChainGeneratorEndHorizontal"); break;
        case 'M': cell = piece("CollectableTile", "MovableRainbowTileGeneratorLayer3"); break;
        default: cell = piece("CandyTile", "RandomCandy"); break;
      }
      cells += (cells.empty() ? "" : ",") + cell;
    }
  return "{\"id\":1,\"width\":9,\"height\":9,\"limit\":1000000,\"availableColors\":[\"Blue\",\"Green\",\"Orange\","
         "\"Purple\",\"Red\",\"Yellow\"],\"score1\":1,\"score2\":2,\"score3\":3,\"goals\":[" + std::string(kUnreachedGoal) +
         "],\"colorGeneratorCandyColor\":\"Red\",\"tiles\":[" + cells + "]}";
}
