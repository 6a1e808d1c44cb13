#pragma once
// The decorative character beside the board, with a particle effect that an animation event or a
// control of the scene plays.

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

class Girl : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> particles;

  void PlayParticles();

 protected:
  void Awake() override;
};
