#pragma once
// A 9 x 9 level of the group and ordered obstacles and the moving pieces: connected and linked
// obstacles, honeycombs, item generators, a key path, movable lilies, scarabs (with a goal that
// keeps them coming), colourful and switchable drops; random candies fill the rest.

#include <string>

#include "BenchLevels.h"

inline std::string LevelObstacles9x9() {
  const char* rows[9] = {"o.w.i.n.S", "o.l.1.s.p", "..l.1...p", "4.....w.k", ".n.r.d...",
                         "3.S...b.o", "..w.o.n.o", "q.k.....s", "..g.r.w.."};
  return BenchLevel9x9(rows, [](char c) -> std::string {
    switch (c) {
      case 'o': return BenchPiece("SpecialBlockTile", "ConnectedObs");
      case 'l': return BenchPiece("SpecialBlockTile", "LinkedObsLayer3");
      case '1': return BenchPiece("SpecialBlockTile", "LinkedObs");
      case '4': return BenchPiece("SpecialBlockTile", "Honeycomb4");
      case '3': return BenchPiece("SpecialBlockTile", "Honeycomb3");
      case 'i': return BenchPiece("SpecialBlockTile", "ItemsGenerator");
      case 'd': return BenchPiece("SpecialBlockTile", "ItemsGeneratorDestroyable");
      case 'p': return BenchPiece("SpecialBlockTile", "KeyPath");
      case 'q': return BenchPiece("SpecialBlockTile", "KeyPath2");
      case 'k': return BenchPiece("SpecialBlockTile", "KeyPathKey");
      case 'w': return BenchPiece("CollectableTile", "MovableWaterlilly");
      case 'n': return BenchPiece("CollectableTile", "ColorfulDropNeutral");
      case 's': return BenchPiece("CollectableTile", "SwitchableDrop");
      case 'S': return BenchPiece("CollectableTile", "SwitchableDropActive");
      case 'r': return BenchPiece("ScarabTile", "RedCandy");
      case 'b': return BenchPiece("ScarabTile", "BlueCandy");
      case 'g': return BenchPiece("ScarabTile", "GreenCandy");
      default: return {};
    }
  }, ",{\"$type\":\"Quorvane.Game.Common.CollectScarabsGoal\",\"amount\":1000000}",
     "\"honeycombFilledShare\":50,\"maxScarabsCount\":4,");
}
