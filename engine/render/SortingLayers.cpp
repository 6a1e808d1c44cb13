/*
 * Keeps the ordered list of layer names, whose positions serve as sort keys, and hands out
 * creation serials. The list only grows at its end, so an index once returned stays valid.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <atomic>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Registry.h"

namespace eng {

namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Background", "Default", "Pieces", "Effects", "Foreground", "UI"};
  return layers;
}
}  // namespace

uint64_t NextCreationSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& l = Layers();
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == name) return static_cast<int>(i);
  static std::set<std::string, std::less<>> warned;
  // The second value is true only on a name's first insertion, so repeated lookups log once.
  if (warned.insert(std::string(name)).second)
    log::Warn("unknown sorting layer '{}' sorts as \"Default\"", name);
  // Position of "Default" in the list above; the two must change together.
  return 1;
}

bool SortingLayers::Exists(std::string_view name) {
  const auto& l = Layers();
  return std::find(l.begin(), l.end(), name) != l.end();
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

void SortingLayers::Add(std::string name) {
  if (!Exists(name)) Layers().push_back(std::move(name));
}

}  // namespace eng
