#pragma once
// Simple particle effects: a burst at the start of each cycle and/or a steady rate, particles with
// a lifetime, a speed in a cone, gravity and drag, size and colour running from start to end
// values, drawn as a sprite (a soft circle by default) in the world, sorted like sprites. The
// particles live in world space: moving the emitter does not drag them along.
// Its jitter comes from a random source of its own, seeded from the engine's seed, so effects
// never disturb the game's random sequence.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Registry.h"
#include "engine/render/Sprite.h"

namespace eng {

class Camera;
class Painter;

class ParticleSystem : public Component {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  // Settings (read every frame; change them at will).
  float duration = 1;          // seconds of one emission cycle
  bool looping = false;
  bool playOnAwake = false;    // plays whenever the object becomes active
  float startDelay = 0;
  int burstCount = 12;         // particles at the start of each cycle
  float rateOverTime = 0;      // particles per second during the cycle
  float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
  float speedMin = 1, speedMax = 3;  // world units per second
  float direction = 90;        // degrees, 0 = right, 90 = up
  float spread = 360;          // degrees of the cone around `direction`
  float emitRadius = 0;        // start positions within this circle around the emitter
  float startSize = 0.25f, endSize = 0.05f;  // world units
  float spinMax = 0;           // degrees per second, random in [-spinMax, spinMax]
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);
  Vec2 gravity{0, -4};
  float drag = 0;              // fraction of speed lost per second
  SpritePtr sprite;            // null: a soft circle
  std::string sortingLayerName = "Effects";
  int sortingOrder = 0;
  int maxParticles = 1000;
  bool useUnscaledTime = false;

  // Starts a cycle from the beginning (with the systems on child objects too, by default).
  void Play(bool withChildren = true);
  // Stops emitting; living particles fade out unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Emits particles at once, outside the cycle.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Advances the simulation (Update does it by the frame's time).
  void Simulate(float dt);
  void Draw(Painter& painter, const Camera& camera) const;
  uint64_t serial() const { return serial_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 pos, vel;
    float age = 0, life = 1, rotation = 0, spin = 0;
  };
  template <class F>
  void ForTree(bool withChildren, F&& f);
  void Spawn();

  std::vector<Particle> particles_;
  Random rng_;
  bool playing_ = false;
  float time_ = 0;       // seconds since Play, including the delay
  float emitDebt_ = 0;   // fractional particles owed by the rate
  int cyclesBurst_ = 0;  // cycles whose burst has been emitted
  uint64_t serial_;
  Registry<ParticleSystem>::Slot slot_;
};

}  // namespace eng
