#pragma once
// Small literal levels for the mechanics' tests: rows of letters, where B G O P R Y are candies of
// that colour, '.' a random candy and '_' an empty cell, and every other letter is given by the
// test's legend as the JSON of its level cell.

#include <map>
#include <string>
#include <vector>

namespace test {

inline const std::string kNs = "\"$type\":\"Quorvane.Game.Common.";

// A candy (colour "Random" or a colour name) on a floor element.
inline std::string CandyOn(const std::string& element, const std::string& colour = "Random") {
  return "{" + kNs + "CandyTile\",\"type\":\"" + colour + "Candy\",\"elementType\":\"" + element + "\"}";
}
inline std::string Block(const std::string& type, const std::string& element = "None") {
  return "{" + kNs + "SpecialBlockTile\",\"type\":\"" + type + "\",\"elementType\":\"" + element + "\"}";
}
inline std::string CollectableCell(const std::string& type) {
  return "{" + kNs + "CollectableTile\",\"type\":\"" + type + "\"}";
}
inline std::string BombGemCell(const std::string& colour = "Red") {
  return "{" + kNs + "BombGemTile\",\"type\":\"" + colour + "Candy\"}";
}
inline std::string Goal(const std::string& kind, const std::string& fields) {
  return "{" + kNs + kind + "\"" + (fields.empty() ? "" : "," + fields) + "}";
}

inline std::string RowsLevel(const std::vector<std::string>& rows, const std::map<char, std::string>& legend,
                             const std::vector<std::string>& goals, const std::string& extra = "",
                             const std::string& colours = "\"Blue\",\"Green\",\"Red\",\"Yellow\"", int limit = 20) {
  const int h = static_cast<int>(rows.size());
  const int w = h ? static_cast<int>(rows[0].size()) : 0;
  std::string cells;
  for (const auto& row : rows)
    for (char ch : row) {
      std::string c;
      if (auto it = legend.find(ch); it != legend.end())
        c = it->second;
      else if (ch == '.')
        c = CandyOn("None");
      else if (ch == '_')
        c = "{" + kNs + "EmptyTile\"}";
      else {
        const std::map<char, std::string> colourOf = {{'B', "Blue"},   {'G', "Green"}, {'O', "Orange"},
                                                      {'P', "Purple"}, {'R', "Red"},   {'Y', "Yellow"}};
        auto k = colourOf.find(ch);
        c = k != colourOf.end() ? CandyOn("None", k->second) : "null";
      }
      cells += (cells.empty() ? "" : ",") + c;
    }
  std::string g;
  for (const auto& goal : goals) g += (g.empty() ? "" : ",") + goal;
  return "{\"id\":900,\"width\":" + std::to_string(w) + ",\"height\":" + std::to_string(h) +
         ",\"limitType\":\"Moves\",\"limit\":" + std::to_string(limit) + ",\"availableColors\":[" + colours +
         "],\"score1\":100,\"score2\":200,\"score3\":300,\"goals\":[" + g + "],\"tiles\":[" + cells + "]" +
         (extra.empty() ? "" : "," + extra) + "}";
}

}  // namespace test
