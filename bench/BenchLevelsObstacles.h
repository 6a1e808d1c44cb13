#pragma once
// A 9 x 9 level of the group and ordered obstacles and the moving pieces: connected and linked
// obstacles, honeycombs, item generators, a key path, movable lilies, scarabs (with a goal that
// keeps them coming), colourful and switchable drops; random candies fill the rest.

#include <string>

#include "BenchLevels.h"

inline std::string LevelObstacles9x9() {
  const char* rows[9] = {"o.w.i.n.S", "o.l.1.s.p", "..l.1...p", "4.....w.k", ".n.r.d...",
                         "3.S...b.o", "..w.o.n.o", "q.k.....s", "..g.r.w.."};
  auto piece = [](const char* kind, const char* type) {
    return std::string("{\"$type\":\"Quorvane.Game.Common.") + kind + "\",\"type\":\"" + type + "\"}";
  };
  std::string cells;
  for (const char* row : rows)
    for (const char* c = row; *c; ++c) {
      std::string cell;
      switch (*c) {
        case 'o': cell = piece("SpecialBlockTile", "ConnectedObs"); break;
        case 'l': cell = piece("SpecialBlockTile", "LinkedObsLayer3"); break;
        case '1': cell = piece("SpecialBlockTile", "LinkedObs"); break;
        case '4': cell = piece("SpecialBlockTile", "Honeycomb4"); break;
        case '3': cell = piece("SpecialBlockTile", "Honeycomb3"); break;
        case 'i': cell = piece("SpecialBlockTile", "ItemsGenerator"); break;
        case 'd': cell = piece("SpecialBlockTile", "ItemsGeneratorDestroyable"); break;
        case 'p': cell = piece("SpecialBlockTile", "KeyPath"); break;
        case 'q': cell = piece("SpecialBlockTile", "KeyPath2"); break;
        case 'k': cell = piece("SpecialBlockTile", "KeyPathKey"); break;
        case 'w': cell = piece("CollectableTile", "MovableWaterlilly"); break;
        case 'n': cell = piece("CollectableTile", "ColorfulDropNeutral"); break;
        case 's': cell = piece("CollectableTile", "SwitchableDrop"); break;
        case 'S': cell = piece("CollectableTile", "SwitchableDropActive"); break;
        case 'r': cell = piece("ScarabTile", "RedCandy"); break;
        case 'b': cell = piece("ScarabTile", "BlueCandy"); break;
        case 'g': cell = piece("ScarabTile", "GreenCandy"); break;
        default: cell = piece("CandyTile", "RandomCandy"); break;
      }
      cells += (cells.empty() ? "" : ",") + cell;
    }
  return "{\"id\":1,\"width\":9,\"height\":9,\"limit\":1000000,\"availableColors\":[\"Blue\",\"Green\",\"Orange\","
         "\"Purple\",\"Red\",\"Yellow\"],\"score1\":1,\"score2\":2,\"score3\":3,\"goals\":[" +
         std::string(kUnreachedGoal) +
         ",{\"$type\":\"Quorvane.Game.Common.CollectScarabsGoal\",\"amount\":1000000}],"
         "\"honeycombFilledShare\":50,\"maxScarabsCount\":4,\"tiles\":[" + cells + "]}";
}
