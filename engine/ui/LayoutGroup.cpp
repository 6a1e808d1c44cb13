/*
 * Places children along a main axis (x for rows, y for columns) and aligns them on the cross axis.
 * ApplyIfChanged hashes the inputs of the arrangement and calls Apply only when the hash differs
 * from the stored one; calling Apply directly leaves that hash alone.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
std::vector<RectTransform*> LaidOutChildren(const GameObject* go) {
  std::vector<RectTransform*> out;
  for (auto& ch : go->children())
    if (!ch->IsDestroyed() && ch->activeSelf())
      if (auto* rt = ch->GetComponent<RectTransform>()) out.push_back(rt);
  return out;
}

// Each byte is xored in and then multiplied, so the order of the values counts as well as the
// values.
void Mix(uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ULL;
}
template <class T>
void Mix(uint64_t& h, const T& v) {
  Mix(h, &v, sizeof(v));
}
}  // namespace

void LayoutGroup::ApplyIfChanged() {
  const auto* self = GetComponent<RectTransform>();
  if (!self) return;
  uint64_t h = 1469598103934665603ULL;
  Mix(h, self->size());
  Mix(h, padding);
  Mix(h, spacing);
  Mix(h, childAlignment);
  Mix(h, childForceExpand);
  Mix(h, reverseArrangement);
  for (RectTransform* rt : LaidOutChildren(gameObject())) {
    // Hashes the pointer itself, so swapping or replacing children of equal size still changes the
    // signature.
    Mix(h, rt);
    Mix(h, rt->size());
    Mix(h, rt->pivot());
  }
  if (h == signature_) return;
  signature_ = h;
  Apply();
}

void LayoutGroup::Apply() {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> kids = LaidOutChildren(gameObject());
  if (reverseArrangement) std::reverse(kids.begin(), kids.end());
  // Must come before the spacing sum: size() - 1 would wrap around for an empty list.
  if (kids.empty()) return;
  const bool h = horizontal();
  const Vec2 area = self->size();
  const float mainAvail = h ? area.x - padding.left - padding.right : area.y - padding.top - padding.bottom;
  const float crossAvail = h ? area.y - padding.top - padding.bottom : area.x - padding.left - padding.right;
  float total = spacing * static_cast<float>(kids.size() - 1);
  for (RectTransform* rt : kids) total += h ? rt->size().x : rt->size().y;
  // The enum runs row by row, three to a row: value 5 gives row 1 and column 2, so rowF 0.5 and
  // colF 1.
  const int a = static_cast<int>(childAlignment);
  const float rowF = static_cast<float>(a / 3) / 2.f;  // 0 upper, 0.5 middle, 1 lower
  const float colF = static_cast<float>(a % 3) / 2.f;  // 0 left, 0.5 centre, 1 right
  const float mainF = h ? colF : rowF, crossF = h ? rowF : colF;
  // With 300 available and three children totalling 240, expansion gives each slot 20 extra.
  // Without expansion the whole block moves instead; a block that is too long gets a negative
  // start unless mainF is 0.
  float extra = 0, pos = 0;
  if (childForceExpand && mainAvail > total)
    extra = (mainAvail - total) / static_cast<float>(kids.size());
  else
    pos = (mainAvail - total) * mainF;
  for (RectTransform* rt : kids) {
    const Vec2 s = rt->size();
    const float mainSize = h ? s.x : s.y, crossSize = h ? s.y : s.x;
    const float slotOffset = extra * mainF;
    const float crossPos = (crossAvail - crossSize) * crossF;
    // The child's upper-left corner, measured from the group's upper-left corner.
    const float left = h ? padding.left + pos + slotOffset : padding.left + crossPos;
    const float top = h ? padding.top + crossPos : padding.top + pos + slotOffset;
    rt->SetAnchors({0, 1}, {0, 1});
    // With both anchors on one point the size equals sizeDelta, so this keeps the size read before
    // the anchors changed.
    rt->SetSizeDelta(s);
    const Vec2 p = rt->pivot();
    // Canvas y points up, so the distance from the top is negated. A 40 x 20 child with a centred
    // pivot at left 10, top 5 lands at (30, -15).
    rt->SetAnchoredPosition({left + p.x * s.x, -(top + (1 - p.y) * s.y)});
    pos += mainSize + extra + spacing;
  }
}

}  // namespace eng
