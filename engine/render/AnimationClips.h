#pragma once
// Ready clips for animator states, to compose into the game's controllers. Each is a function of
// the normalised time 0..1 applied to the animated object. Scales are absolute, as the object's
// base scale times a factor (pass the base of an object that is not at scale 1).

#include <initializer_list>

#include "engine/core/Math.h"
#include "engine/render/AnimatorController.h"

namespace eng::clips {

using Clip = AnimatorController::Clip;

// Up to 1 + amount and back to 1 (a press or a goal reached).
Clip ScalePunch(float amount = 0.2f, Vec3 base = Vec3::One());
// 1 + amplitude * sin, one beat per normalised unit: for looped states.
Clip Pulse(float amplitude = 0.08f, Vec3 base = Vec3::One());
// From nothing to full size with an overshoot.
Clip PopIn(float overshoot = 0.15f, Vec3 base = Vec3::One());
// From full size to nothing after a small swell.
Clip ShrinkOut(Vec3 base = Vec3::One());
// Uniform scale from one factor to another, eased in and out.
Clip ScaleTo(float from, float to, Vec3 base = Vec3::One());
// Alpha from one value to another: of the object's CanvasGroup when it has one, else of its sprite
// renderers and graphics (keeping their colour).
Clip Fade(float from, float to);
// Local position from one point to another, eased in and out.
Clip Move(Vec3 from, Vec3 to);
// A rotation that swings and settles.
Clip Wobble(float degrees = 12);
// Several clips at once.
Clip Combine(std::initializer_list<Clip> parts);

}  // namespace eng::clips
