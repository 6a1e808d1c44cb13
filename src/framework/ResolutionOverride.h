#pragma once

#include <string>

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
