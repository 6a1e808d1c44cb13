/*
 * Computes element sizes and positions from the parent rectangle and keeps the Transform matched
 * to the anchored position. Sync is the centre of this: it compares the Transform and the anchor
 * reference with the values remembered from the last look and decides which side follows. Setters
 * call it around their changes, and the world and screen queries first run it from the root down,
 * because each element depends on the ones above.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
// Looks at the direct parent only; a parent without a RectTransform gives null, which callers
// treat as size zero.
const RectTransform* ParentRect(const Component* c) {
  const GameObject* go = c->gameObject();
  return go && go->parent() ? go->parent()->GetComponent<RectTransform>() : nullptr;
}
}  // namespace

void RectTransform::SyncFromRoot() const {
  std::vector<const GameObject*> chain;
  // Collected from the leaf up and walked in reverse, so each parent is settled before its child
  // reads it.
  for (const GameObject* g = gameObject(); g; g = g->parent()) chain.push_back(g);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (auto* c = (*it)->GetComponent<Canvas>(); c && c->isRootCanvas()) c->UpdateRootTransform();
    if (auto* rt = (*it)->GetComponent<RectTransform>()) rt->Sync();
  }
}

RectTransform* RectTransform::Of(GameObject* go) {
  if (!go) return nullptr;
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

Vec2 RectTransform::ParentSize() const {
  const RectTransform* p = ParentRect(this);
  return p ? p->size() : Vec2{};
}

// The anchor point as an offset from the parent's pivot. In a parent 200 wide with pivot 0.5,
// anchors at x 0 give 200 * (0 - 0.5) = -100.
Vec2 RectTransform::AnchorReference() const {
  const RectTransform* p = ParentRect(this);
  if (!p) return {};
  const Vec2 ps = p->size(), pp = p->pivot();
  const Vec2 f{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
  return {ps.x * (f.x - pp.x), ps.y * (f.y - pp.y)};
}

void RectTransform::Sync() const {
  Transform* t = transform();
  if (!t) return;
  const Vec2 ref = AnchorReference();
  const Vec3 lp = t->localPosition();
  // A moved Transform wins even if the reference changed too; the anchored position is then worked
  // out from the new reference.
  if (!synced_ || lp.x != lastLocal_.x || lp.y != lastLocal_.y) {
    anchored_ = lp.xy() - ref;  // first look, or moved through the Transform
  } else if (ref != lastRef_) {
    t->SetLocalPosition({anchored_.x + ref.x, anchored_.y + ref.y, lp.z});
  }
  lastRef_ = ref;
  // Remembers what the Transform now holds, so the next Sync does not take this method's own write
  // for an outside move.
  lastLocal_ = t->localPosition().xy();
  synced_ = true;
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  Sync();
  anchored_ = p;
  Transform* t = transform();
  const Vec2 ref = AnchorReference();
  t->SetLocalPosition({p.x + ref.x, p.y + ref.y, t->localPosition().z});
  lastRef_ = ref;
  lastLocal_ = t->localPosition().xy();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  // The first Sync takes in a pending Transform move under the old anchors. The second sees the
  // new reference and moves the Transform, keeping the anchored position. The other anchor and
  // pivot setters use the same pair.
  Sync();
  anchorMin_ = v;
  Sync();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  Sync();
  anchorMax_ = v;
  Sync();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
}

// The anchored position is kept, not the rectangle's place: with point anchors, changing pivot x
// from 0.5 to 0 shifts an unscaled element 100 wide right by 50.
void RectTransform::SetPivot(Vec2 p) {
  Sync();
  pivot_ = p;
  Sync();
}

// Worked out afresh up the parent chain on each call. Parent width 200, anchors 0.25 to 0.75 and
// sizeDelta -20 give 200 * 0.5 - 20 = 80.
Vec2 RectTransform::size() const {
  const Vec2 ps = ParentSize();
  return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

void RectTransform::SetSize(Vec2 s) {
  const Vec2 ps = ParentSize();
  sizeDelta_ = {s.x - ps.x * (anchorMax_.x - anchorMin_.x), s.y - ps.y * (anchorMax_.y - anchorMin_.y)};
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  sizeDelta_ = {};
  SetAnchoredPosition({});
}

Rect RectTransform::rect() const {
  const Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  SyncFromRoot();
  const Rect r = rect();
  const Affine m = transform()->WorldMatrix();
  const Vec2 local[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  for (int i = 0; i < 4; ++i) out[i] = m.Apply(Vec3(local[i])).xy();
}

Rect RectTransform::canvasRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  const Canvas* cv = canvas();
  const Canvas* root = cv ? cv->rootCanvas() : nullptr;
  // Starts inside out, so the first corner sets all four bounds.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 p : c) {
    const Vec2 q = root ? root->ScreenToCanvasPoint(p) : p;
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
  SyncFromRoot();
  const Affine m = transform()->WorldMatrix();
  // A zero determinant means the matrix has no inverse; `local` is then left untouched.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  local = m.Inverse().Apply(Vec3(screen)).xy();
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  // Tests in the element's own space, so rotated and scaled elements are hit by their true shape.
  return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

Canvas* RectTransform::canvas() const {
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>()) return c;
  return nullptr;
}

}  // namespace eng
