#pragma once
// How canvases are drawn and hit, shared by the render system and the event system.
//   Layout: every root canvas is placed over the screen, then its tree is brought in step from the
//   top down (anchors, layout groups).
//   Batches: one per root canvas and per nested canvas with overriding sorting, sorted by sorting
//   layer, sorting order and creation order; within a batch the graphics of active objects in
//   hierarchy order (parents first, children in sibling order), each with the alpha and the
//   raycast blocking of the canvas groups above it.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Canvas;
class GameObject;
class Graphic;
class Painter;

namespace detail {

struct UiEntry {
  Graphic* graphic;
  float alpha;
  bool blocksRaycasts;
};

struct UiBatch {
  Canvas* canvas;
  int layer;
  int order;
  uint64_t serial;
  bool raycast;  // takes pointer events
  float scaleFactor;
  std::vector<UiEntry> entries;
};

void LayoutCanvases();
// Batches in drawing order (the last one is on top).
std::vector<UiBatch> CollectUiBatches();
void DrawCanvases(Painter& painter);
// Lays the canvases out, then finds the raycast targets under the screen point, topmost first,
// without collecting the batches: the topmost is returned, and every hit is added to `all` when
// given (the walk stops at the first hit otherwise).
GameObject* RaycastUi(Vec2 screen, std::vector<GameObject*>* all = nullptr);

}  // namespace detail
}  // namespace eng
