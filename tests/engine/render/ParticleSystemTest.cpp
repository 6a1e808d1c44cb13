/*
 * Steps a ParticleSystem through engine time and checks how many particles live, when it stops
 * playing, and that it leaves the engine's random numbers untouched.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

using namespace eng;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // A lambda called on the spot builds the options, since a member initialiser has to be a single
  // expression. The seed must equal the one given to `reference` in the last test.
  Engine engine{[] {
    EngineOptions o;
    o.seed = 42;
    return o;
  }()};
  GameObject* go = GameObject::Create("Fx");
  ParticleSystem* ps = go->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeAndThenTheSystemStops) {
  ps->burstCount = 20;
  // Equal bounds give every particle the same lifetime, so all 20 are gone after 0.6 s.
  ps->lifetimeMin = ps->lifetimeMax = 0.5f;
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  engine.Frame();
  EXPECT_EQ(ps->particleCount(), 20);
  engine.RunSeconds(0.6);
  EXPECT_EQ(ps->particleCount(), 0);
  engine.RunSeconds(0.5);  // the one-second cycle is over and nothing lives
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, RateLoopAndStop) {
  ps->burstCount = 0;
  ps->rateOverTime = 30;
  ps->looping = true;
  // Longer than the whole test, so no particle expires and the count is purely what was emitted:
  // 30 a second for 2 s makes 60.
  ps->lifetimeMin = ps->lifetimeMax = 10;
  ps->Play();
  engine.RunSeconds(2);
  EXPECT_NEAR(ps->particleCount(), 60, 2);
  ps->Stop();
  engine.RunSeconds(1);
  EXPECT_NEAR(ps->particleCount(), 60, 2);  // stopping lets them live on
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlaysChildrenAndIsClearedWhenPooled) {
  auto* child = GameObject::Create("Sparks", go)->AddComponent<ParticleSystem>();
  ps->Play();
  EXPECT_TRUE(child->isPlaying());
  engine.Frame();
  EXPECT_GT(child->particleCount(), 0);
  // Switching off the parent must clear the child system too, or old sparks would still be there
  // when the object is used again.
  go->SetActive(false);
  EXPECT_EQ(child->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, EffectsNeverDrawFromTheGamesRandomSource) {
  Random reference(42);
  ps->burstCount = 50;
  ps->rateOverTime = 100;
  ps->Play();
  engine.RunSeconds(1);
  ASSERT_GT(ps->particleCount(), 0);
  // Same seed, same sequence: had the effect drawn even one number from the engine's source, these
  // values would be out of step.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(engine.random().NextU32(), reference.NextU32());
}

}  // namespace
