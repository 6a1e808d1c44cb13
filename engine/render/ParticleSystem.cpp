/*
 * Simulates world-space particles and draws them as one batch of triangles. Each Update hands the
 * frame's time to Simulate, which ages and moves the living particles, drops the expired ones and
 * then, while playing, emits new ones through Emit and Spawn. Play rewinds the emission clock and
 * Stop halts it; the particles themselves keep moving under Simulate either way. Draw only reads
 * the state that Simulate leaves behind.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

uint64_t EffectSeed(uint64_t serial) {
  const Engine* e = Engine::TryGet();
  const uint64_t base = e ? e->options().seed : 0;
  // Mixing in the serial gives systems under one engine seed different sequences, while the same
  // seed and creation order repeat them. Without an engine the base is 0.
  return (base + 0x51ed2701u) * 0x9E3779B97F4A7C15ULL ^ (serial * 0xD1B54A32D192ED03ULL);
}
}  // namespace

ParticleSystem::ParticleSystem() : serial_(NextCreationSerial()) {
  rng_.Seed(EffectSeed(serial_));
  Registry<ParticleSystem>::Add(this, slot_);
}

ParticleSystem::~ParticleSystem() { Registry<ParticleSystem>::Remove(this, slot_); }

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren || !gameObject()) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) {
    // Particles still alive from an earlier run are kept. Resetting cyclesBurst_ is what lets the
    // first burst fire again.
    ps.playing_ = true;
    ps.time_ = 0;
    ps.emitDebt_ = 0;
    ps.cyclesBurst_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForTree(withChildren, [clear](ParticleSystem& ps) {
    ps.playing_ = false;
    if (clear) ps.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

bool ParticleSystem::isEmitting() const {
  if (!playing_) return false;
  const float t = time_ - startDelay;
  return t >= 0 && (looping || t < duration);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  // A pooled effect comes back clean.
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::Update() {
  Engine& e = Engine::Get();
  Simulate(useUnscaledTime ? e.time().unscaledDeltaTime() : e.time().deltaTime());
}

void ParticleSystem::Spawn() {
  // Particles over the limit are dropped, not postponed: Simulate has already taken them off
  // emitDebt_.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  const Vec3 origin = transform() ? transform()->position() : Vec3{};
  // The square root spreads particles evenly over the disc: a value of 0.25 lands at half the
  // radius, which encloses a quarter of the area. Without it they would crowd the centre.
  const float a = rng_.Range(0.f, 6.2831853f), r = emitRadius * std::sqrt(rng_.Value());
  p.pos = {origin.x + r * std::cos(a), origin.y + r * std::sin(a)};
  const float dir = (direction + rng_.Range(-spread / 2, spread / 2)) * kDegToRad;
  const float speed = rng_.Range(speedMin, speedMax);
  p.vel = {std::cos(dir) * speed, std::sin(dir) * speed};
  // The lower limit keeps Draw from dividing by a zero life.
  p.life = std::max(rng_.Range(lifetimeMin, lifetimeMax), 0.01f);
  p.rotation = rng_.Range(0.f, 360.f);
  p.spin = spinMax > 0 ? rng_.Range(-spinMax, spinMax) : 0.f;
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  // Age and move what lives.
  const float keep = std::max(0.f, 1 - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    // Drag 2 with a step of 0.1 keeps 0.8 of the velocity. The factor stops at 0, so a long step
    // halts a particle instead of reversing it.
    p.vel = (p.vel + gravity * dt) * keep;
    p.pos = p.pos + p.vel * dt;
    p.rotation += p.spin * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.life; }),
                   particles_.end());
  // Returning only here lets particles live out their time after Stop.
  if (!playing_) return;

  const float before = time_ - startDelay;
  // The clock advances before the delay is tested, otherwise the start delay would never run out.
  time_ += dt;
  const float now = time_ - startDelay;
  if (now < 0) return;
  const float cycle = std::max(duration, 0.01f);
  // Bursts at the start of each cycle reached.
  const int cycleNow = static_cast<int>(std::floor(now / cycle));
  // A one-shot effect has only cycle 0. A looping one catches up after a long step: with duration
  // 1, going from 0.9 to 3.2 seconds fires the bursts of cycles 1, 2 and 3.
  const int lastCycle = looping ? cycleNow : 0;
  while (cyclesBurst_ <= lastCycle) {
    Emit(burstCount);
    ++cyclesBurst_;
  }
  if (rateOverTime > 0) {
    // Only the part of the step inside the emission time counts. At 10 particles per second a step
    // of 0.25 owes 2.5: two are emitted and 0.5 is carried over, so low rates work at high frame
    // rates.
    const float from = std::max(before, 0.f);
    const float to = looping ? now : std::min(now, cycle);
    if (to > from) emitDebt_ += (to - from) * rateOverTime;
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
  }
  // A one-shot effect counts as playing until its last particle is gone, not just until emission
  // ends.
  if (!looping && now >= cycle && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(Painter& painter, const Camera& camera) const {
  if (particles_.empty()) return;
  static const SpritePtr circle = Sprites::Get("Fx/Circle");
  const SpritePtr& s = sprite ? sprite : circle;
  const float ppu = camera.pixelsPerUnit();
  std::vector<Painter::Vertex> v;
  std::vector<int> idx;
  v.reserve(particles_.size() * 4);
  idx.reserve(particles_.size() * 6);
  float density = 1;
  // The longer side gets the full particle size: a 2 by 1 sprite gives {1, 0.5}.
  const Vec2 aspect = s->worldSize().x > s->worldSize().y
                          ? Vec2{1, s->worldSize().y / s->worldSize().x}
                          : Vec2{s->worldSize().x / s->worldSize().y, 1};
  for (const Particle& p : particles_) {
    const float t = Clamp01(p.age / p.life);
    const float size = Lerp(startSize, endSize, t);
    const Color c = Lerp(startColor, endColor, t);
    const Vec3 centre = camera.WorldToScreenPoint(Vec3(p.pos));
    const float half = size * ppu / 2;
    const float rad = p.rotation * kDegToRad;
    const Vec2 ax{std::cos(rad) * half * aspect.x, std::sin(rad) * half * aspect.x};
    const Vec2 ay{-std::sin(rad) * half * aspect.y, std::cos(rad) * half * aspect.y};
    const Vec2 c0 = centre.xy();
    const int base = static_cast<int>(v.size());
    v.push_back({c0 - ax - ay, {0, 0}, c});
    v.push_back({c0 + ax - ay, {1, 0}, c});
    v.push_back({c0 + ax + ay, {1, 1}, c});
    v.push_back({c0 - ax + ay, {0, 1}, c});
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    // One density serves the whole batch, so the largest particle decides it, and it never falls
    // below 1.
    density = std::max(density, 2 * half / static_cast<float>(s->picture().width()));
  }
  painter.Triangles(&s->picture(), density, v.data(), static_cast<int>(v.size()), idx.data(),
                    static_cast<int>(idx.size()));
}

}  // namespace eng
