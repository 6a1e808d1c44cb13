/*
 * Finds a particle effect among its children and plays it on request.
 */
#include "board/hud/Girl.h"

#include "engine/core/GameObject.h"

void Girl::Awake() {
  if (!particles) particles = gameObject()->GetComponentInChildren<eng::ParticleSystem>(true);
}

void Girl::PlayParticles() {
  if (particles) particles->Play();
}
