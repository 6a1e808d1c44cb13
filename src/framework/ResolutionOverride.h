#pragma once

#include <string>
#include <vector>

// Board zoom and canvas match for one screen (a configuration record). Width and height 0 match
// by aspect ratio instead (height / width strictly between aspectRatioMin and aspectRatioMax),
// for the canvas only.
struct ResolutionOverride {
  std::string name;  // a label only
  int width = 0;
  int height = 0;
  float zoomLevel = 0;
  float canvasScalingMatch = 0;
  float aspectRatioMax = 0;
  float aspectRatioMin = 0;

  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("width", width);
    v("height", height);
    v("zoomLevel", zoomLevel);
    v("canvasScalingMatch", canvasScalingMatch);
    v("aspectRatioMax", aspectRatioMax);
    v("aspectRatioMin", aspectRatioMin);
  }
};

// The canvas match for a screen: the first override for its exact size or, with width and height
// 0, for its aspect ratio; else the default. No screen yet: the default.
inline float CanvasMatchFor(float defaultMatch, const std::vector<ResolutionOverride>& overrides, int width,
                            int height) {
  if (width <= 0 || height <= 0) return defaultMatch;
  for (const ResolutionOverride& o : overrides) {
    if (o.width == width && o.height == height) return o.canvasScalingMatch;
    if (o.width == 0 && o.height == 0) {
      const float r = static_cast<float>(height) / static_cast<float>(width);
      if (o.aspectRatioMin < r && r < o.aspectRatioMax) return o.canvasScalingMatch;
    }
  }
  return defaultMatch;
}
