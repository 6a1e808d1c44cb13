/*
 * Builds small functions that pose an object for a given normalised time. Each captures its
 * parameters by value and writes absolute values, so nothing accumulates between frames and the
 * same time gives the same pose. Most clamp the time to 0..1; Pulse does not.
 */
#include "engine/render/AnimationClips.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng::clips {

namespace {
constexpr float kPi = 3.14159265358979f;
// Eases with zero slope at both ends: 0.25 gives 0.15625, 0.5 gives 0.5.
float Smooth(float t) { return t * t * (3 - 2 * t); }
float OutBack(float t, float s) {
  const float u = t - 1;
  return 1 + (s + 1) * u * u * u + s * u * u;
}
void SetScale(GameObject& go, Vec3 base, float k) { go.transform()->SetLocalScale({base.x * k, base.y * k, base.z}); }
}  // namespace

Clip ScalePunch(float amount, Vec3 base) {
  return [=](GameObject& go, float t) { SetScale(go, base, 1 + amount * std::sin(kPi * Clamp01(t))); };
}

Clip Pulse(float amplitude, Vec3 base) {
  // A whole number of beats ends where it began, so a loop joins without a jump.
  return [=](GameObject& go, float t) { SetScale(go, base, 1 + amplitude * std::sin(2 * kPi * t)); };
}

Clip PopIn(float overshoot, Vec3 base) {
  // The back-easing constant whose peak is 1 + overshoot: the peak is 4s^3 / (27 (s+1)^2).
  float lo = 0, hi = 20;
  // Halves the range 0..20 forty times, once per clip made, not per frame. An overshoot of 0.15
  // gives s of about 2.16; 0 gives s = 0, a plain ease-out.
  for (int i = 0; i < 40; ++i) {
    const float mid = (lo + hi) / 2;
    (4 * mid * mid * mid / (27 * (mid + 1) * (mid + 1)) < overshoot ? lo : hi) = mid;
  }
  const float s = lo;
  return [=](GameObject& go, float t) { SetScale(go, base, std::max(0.f, OutBack(Clamp01(t), s))); };
}

Clip ShrinkOut(Vec3 base) {
  return [=](GameObject& go, float t) {
    t = Clamp01(t);
    // Both pieces meet at 1.12 when t is 0.25; at 0.625 the factor is 0.56, at 1 it is 0.
    const float k = t < 0.25f ? 1 + 0.12f * std::sin(kPi * 2 * t) : 1.12f * (1 - Smooth((t - 0.25f) / 0.75f));
    SetScale(go, base, std::max(k, 0.f));
  };
}

Clip ScaleTo(float from, float to, Vec3 base) {
  return [=](GameObject& go, float t) { SetScale(go, base, Lerp(from, to, Smooth(Clamp01(t)))); };
}

Clip Fade(float from, float to) {
  return [=](GameObject& go, float t) {
    const float a = Lerp(from, to, Clamp01(t));
    if (auto* group = go.GetComponent<CanvasGroup>()) {
      group->alpha = a;
      return;
    }
    for (SpriteRenderer* r : go.GetComponents<SpriteRenderer>()) r->SetColor(r->color().WithAlpha(a));
    for (Graphic* g : go.GetComponents<Graphic>()) g->SetColor(g->color().WithAlpha(a));
  };
}

Clip Move(Vec3 from, Vec3 to) {
  return [=](GameObject& go, float t) { go.transform()->SetLocalPosition(Lerp(from, to, Smooth(Clamp01(t)))); };
}

Clip Wobble(float degrees) {
  return [=](GameObject& go, float t) {
    t = Clamp01(t);
    // Two full swings under a falling envelope: 12 degrees gives 10.5 at t = 0.125 and ends at 0,
    // replacing any local rotation the object had.
    go.transform()->SetLocalRotation(degrees * std::sin(4 * kPi * t) * (1 - t));
  };
}

Clip Combine(std::initializer_list<Clip> parts) {
  // Copied because the list's own array does not outlive the call. Parts run in order, so a later
  // one wins where two write the same property.
  std::vector<Clip> all(parts);
  return [all](GameObject& go, float t) {
    for (const Clip& c : all)
      if (c) c(go, t);
  };
}

}  // namespace eng::clips
