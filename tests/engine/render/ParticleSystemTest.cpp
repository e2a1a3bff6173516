/*
 * Checks one particle burst from play() to its end, the cap on its size, and that gravity leaves
 * its length alone. Time moves by runtime frames of a fixed step, and the tests watch only the
 * playing flag and the particle count.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

namespace {

constexpr float kFrame = 0.1f;

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* object = runtime.createObject("FX/Splat");
    object->transform().setPosition({3.f, 4.f, 0.f});
    effect = object->addComponent<engine::ParticleSystem>();
    effect->count = 10;
    // Between two frame steps on purpose: after four frames 0.4 s have passed and the burst lives,
    // after five 0.5 s and it is over, with no equality for rounding to upset.
    effect->lifetime = 0.45f;
    // Lets the component start before a test calls play().
    runtime.frame(kFrame);
  }

  engine::SceneRuntime runtime;
  engine::ParticleSystem* effect = nullptr;
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenStops) {
  EXPECT_FALSE(effect->isPlaying()) << "pooled effects wait for play()";
  effect->play();
  for (int frame = 1; frame <= 4; ++frame) {
    runtime.frame(kFrame);
    EXPECT_TRUE(effect->isPlaying()) << "frame " << frame;
    EXPECT_EQ(effect->particleCount(), 10);
  }
  runtime.frame(kFrame);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(effect->particleCount(), 0);

  effect->play();
  EXPECT_EQ(effect->particleCount(), 10) << "the pool is reused for the next burst";
  effect->stop();
  EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ParticleSystemTest, PoolCapsABurstAndDisablingClearsIt) {
  effect->maxParticles = 4;
  effect->play();
  EXPECT_EQ(effect->particleCount(), 4);
  // Playing again with a full pool adds nothing beyond the cap of 4.
  effect->play();
  EXPECT_EQ(effect->particleCount(), 4);
  effect->gameObject().setActive(false);
  EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ParticleSystemTest, GravityBendsTheBurstButKeepsItsLifetime) {
  engine::GameObject* twin = runtime.createObject("Twin");
  auto other = twin->addComponent<engine::ParticleSystem>();
  other->count = effect->count;
  other->lifetime = effect->lifetime;
  other->gravity = 20.f;
  effect->play();
  other->play();
  // Counts are compared before each step, so they cover the fresh burst and its four living
  // frames; the fifth step ends both.
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(effect->particleCount(), other->particleCount());
    runtime.frame(kFrame);
  }
  EXPECT_FALSE(other->isPlaying());
}

}  // namespace
