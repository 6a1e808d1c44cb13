#pragma once
// Sorting layers, drawn from first to last: "Background", "Default", "Pieces", "Effects",
// "Foreground", "UI". Within a layer the sorting order decides; games may append layers.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayers {
 public:
  // Position of the layer; an unknown name is logged once and sorts as "Default".
  static int IndexOf(std::string_view name);
  static bool Exists(std::string_view name);
  static const std::vector<std::string>& Names();
  // Appends a layer above all others (no effect when it exists).
  static void Add(std::string name);
};

}  // namespace eng
