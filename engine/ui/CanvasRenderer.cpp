// Layout, batching and drawing of the canvases (see UiRender.h).

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRender.h"

namespace eng::detail {

namespace {

// A parent's rectangle is synced and its layout group applied before the walk goes down, so
// children start from settled values. An inactive object ends the walk for its whole subtree.
void LayoutTree(GameObject* go) {
  if (go->IsDestroyed() || !go->activeInHierarchy()) return;
  if (auto* rt = go->GetComponent<RectTransform>()) rt->Sync();
  if (auto* group = go->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) group->ApplyIfChanged();
  for (auto& ch : go->children()) LayoutTree(ch.get());
}

struct GroupState {
  float alpha = 1;
  bool blocks = true;
};

void ApplyGroup(const GameObject* go, GroupState& s) {
  for (const CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // With 0.5 above and 0.5 here the subtree draws at 0.25; a group that ignores its parents
    // restarts at its own 0.5.
    s.alpha = g->ignoreParentGroups ? g->alpha : s.alpha * g->alpha;
    s.blocks = s.blocks && g->blocksRaycasts;
  }
}

// The groups above a batch's canvas still apply to it.
GroupState StateAbove(const GameObject* go) {
  // Gathered from the bottom up but applied from the top down: a group with ignoreParentGroups
  // must drop the alpha of the groups above it and not of those below.
  std::vector<const GameObject*> chain;
  for (const GameObject* g = go->parent(); g; g = g->parent()) chain.push_back(g);
  GroupState s;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) ApplyGroup(*it, s);
  return s;
}

// The state is passed by value, so a group reaches its own subtree and not its siblings. Entries
// are added before the children are walked, which puts a parent's graphics behind those of its
// children.
void Collect(GameObject* go, GroupState s, UiBatch& batch, bool batchRoot) {
  if (go->IsDestroyed() || !go->activeInHierarchy()) return;
  // batchRoot lets the canvas a batch starts from past this test. Without it a canvas with
  // overrideSorting would return here and leave its own batch empty.
  if (auto* c = go->GetComponent<Canvas>(); c && !batchRoot) {
    if (!c->enabled()) return;  // a switched-off canvas hides its tree
    if (c->overrideSorting) return;  // drawn as a batch of its own
  }
  ApplyGroup(go, s);
  for (const auto& comp : go->components())
    if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->isActiveAndEnabled())
      batch.entries.push_back({g, s.alpha, s.blocks});
  for (auto& ch : go->children()) Collect(ch.get(), s, batch, false);
}

// Collect stops at a disabled canvas, but a canvas with its own sorting starts a separate walk
// further down and would miss that. This looks upward for it.
bool HiddenByCanvasAbove(const GameObject* go) {
  for (const GameObject* g = go->parent(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>(); c && !c->enabled()) return true;
  return false;
}

}  // namespace

void LayoutCanvases() {
  for (Canvas* c : Registry<Canvas>::All()) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    // The root is placed first because the rectangles below depend on its size. Nested canvases
    // are reached by the walk from their root.
    c->UpdateRootTransform();
    LayoutTree(c->gameObject());
  }
}

namespace {

// The batches' canvases in drawing order, without their graphics.
std::vector<UiBatch> BatchHeads() {
  std::vector<UiBatch> batches;
  for (Canvas* c : Registry<Canvas>::All()) {
    if (!c->isActiveAndEnabled()) continue;
    const bool root = c->isRootCanvas();
    if (!root && (!c->overrideSorting || HiddenByCanvasAbove(c->gameObject()))) continue;
    bool raycast = root;
    if (!root)
      if (auto* r = c->GetComponent<GraphicRaycaster>(); r && r->enabled()) raycast = true;
    batches.push_back({c, SortingLayers::IndexOf(c->sortingLayerName), c->sortingOrder, c->serial(), raycast,
                       c->scaleFactor(), {}});
  }
  // std::sort keeps no order among equal elements, so without the serial two canvases of the same
  // layer and order could swap places.
  std::sort(batches.begin(), batches.end(), [](const UiBatch& a, const UiBatch& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.serial < b.serial;
  });
  return batches;
}

// Collect's walk backwards (what is drawn last is hit first), stopping at the first hit unless
// every hit is wanted.
bool HitTree(GameObject* go, GroupState s, bool batchRoot, Vec2 screen, std::vector<GameObject*>* all,
             GameObject*& top) {
  if (go->IsDestroyed() || !go->activeInHierarchy()) return false;
  if (auto* c = go->GetComponent<Canvas>(); c && !batchRoot && (!c->enabled() || c->overrideSorting)) return false;
  ApplyGroup(go, s);
  const auto& children = go->children();
  // Children are drawn over their parent, so they are tested before its own graphics. The index is
  // compared before it is lowered, so 0 is still visited and the unsigned counter is not used
  // after wrapping.
  for (size_t i = children.size(); i-- > 0;)
    if (HitTree(children[i].get(), s, false, screen, all, top) && !all) return true;
  if (!s.blocks) return false;
  const auto& comps = go->components();
  for (size_t i = comps.size(); i-- > 0;) {
    auto* g = dynamic_cast<Graphic*>(comps[i].get());
    if (!g || !g->isActiveAndEnabled() || !g->raycastTarget || !g->Raycast(screen)) continue;
    // Set at the first hit and then kept, so top stays the frontmost object while the list goes on
    // growing. An object is listed once for each of its graphics that is hit.
    if (!top) top = go;
    if (!all) return true;
    all->push_back(go);
  }
  // Also reached after hits when a list is wanted; the result then lies in `all` and `top`.
  return false;
}

}  // namespace

std::vector<UiBatch> CollectUiBatches() {
  std::vector<UiBatch> batches = BatchHeads();
  for (UiBatch& b : batches) Collect(b.canvas->gameObject(), StateAbove(b.canvas->gameObject()), b, true);
  return batches;
}

GameObject* RaycastUi(Vec2 screen, std::vector<GameObject*>* all) {
  // Hit tests read world matrices and rectangles, so these are brought up to date first. Each
  // raycast therefore costs a layout walk.
  LayoutCanvases();
  const std::vector<UiBatch> batches = BatchHeads();
  GameObject* top = nullptr;
  for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
    if (!b->raycast) continue;
    GameObject* root = b->canvas->gameObject();
    if (HitTree(root, StateAbove(root), true, screen, all, top) && !all) break;
  }
  return top;
}

// No layout happens here, so LayoutCanvases has to run beforehand for changes to show. Entries
// with zero alpha are skipped in drawing, though HitTree can still hit them.
void DrawCanvases(Painter& painter) {
  for (const UiBatch& b : CollectUiBatches())
    for (const UiEntry& e : b.entries)
      if (e.alpha > 0) e.graphic->Draw(painter, {e.alpha, b.scaleFactor});
}

}  // namespace eng::detail
