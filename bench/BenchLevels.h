#pragma once
// Levels the benchmarks play.

#include <string>

// A 9 x 9 board of random candies in all six colours, no goals and moves enough for any run.
inline std::string Level9x9() {
  std::string cells;
  for (int i = 0; i < 81; ++i)
    cells += std::string(i ? "," : "") + "{\"$type\":\"Quorvane.Game.Common.CandyTile\",\"type\":\"RandomCandy\"}";
  return "{\"id\":1,\"width\":9,\"height\":9,\"limit\":1000000,\"availableColors\":[\"Blue\",\"Green\",\"Orange\","
         "\"Purple\",\"Red\",\"Yellow\"],\"score1\":1,\"score2\":2,\"score3\":3,\"goals\":[{\"$type\":\"Quorvane.Game.Common.ReachScoreGoal\",\"score\":1000000000}],\"tiles\":[" +
         cells + "]}";
}
