/*
 * Fades an audio source's volume through a tween engine that runs as a system of the scene
 * runtime, so each runtime frame advances the fade by 0.02 s.
 */
#include "engine/audio/AudioTweens.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/TweenEngine.h"

namespace {

struct AudioTweensTest : ::testing::Test {
  engine::RecordingAudioBackend backend;
  engine::SceneRuntime runtime;
  engine::AudioSystem audio{runtime, backend};
  engine::TweenEngine tweens;
  engine::AudioSource* source = runtime.createObject("Speaker")->addComponent<engine::AudioSource>();

  AudioTweensTest() { runtime.addSystem(&tweens); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.frame(0.02f);
  }
};

TEST_F(AudioTweensTest, VolumeGlidesToItsEndAndStopsWithItsSource) {
  source->setVolume(1.f);
  // The glide lasts 0.2 s: 5 frames (0.1 s) land midway, and 15 frames (0.3 s) are past its end.
  engine::volume(*source, 0.f, 0.2f).setEase(engine::Ease::Linear);
  frames(5);
  EXPECT_GT(source->volume(), 0.f);
  EXPECT_LT(source->volume(), 1.f);
  frames(10);
  EXPECT_FLOAT_EQ(source->volume(), 0.f);

  // A 1 s fade cannot finish in the 3 frames (0.06 s) below, so it can only go inactive because
  // its source was destroyed.
  engine::Tween fade = engine::volume(*source, 1.f, 1.f);
  runtime.destroy(&source->gameObject());
  frames(3);
  EXPECT_FALSE(fade.isActive()) << "a fade of a destroyed source is dropped";
}

}  // namespace
