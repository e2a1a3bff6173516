/*
 * Checks AudioSource against a backend that records calls and keeps voice states for the tests to
 * read. The fixture joins a scene runtime, that backend and an audio system; tests advance time
 * with run() or single frames, then look at the source or at its voice in the backend. Settings
 * reach a voice in play() or in a setter called later, while placement and listener data are
 * checked after a frame.
 */
#include "engine/core/ScopedBinding.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Transform.h"

using engine::AudioCall;
using engine::AudioCallKind;
using engine::AudioClip;
using engine::AudioSource;
using engine::VoiceState;

namespace {

// A fixed step keeps the times below the same on every run.
constexpr float kFrame = 1.f / 60.f;

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSource& addSource(AudioClip* withClip = nullptr) {
    AudioSource* source = runtime.createObject("speaker")->addComponent<AudioSource>();
    // Turned off so that each test decides when the source plays; the default is on, as the
    // play-on-awake test shows.
    source->setPlayOnAwake(false);
    if (withClip) source->setClip(withClip);
    return *source;
  }
  void run(float seconds) {
    // The added half rounds to the nearest frame: 0.4 s is 24 frames even if the division comes
    // out just under 24.
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) runtime.frame(kFrame);
  }

  // The system is built from runtime and backend, so both are declared before it and outlive it.
  engine::RecordingAudioBackend backend;
  engine::SceneRuntime runtime;
  engine::AudioSystem system{runtime, backend};
  AudioClip half{"half", std::vector<std::int16_t>(22050 / 2), 1, 22050};  // 0.5 s
};

TEST_F(AudioSourceTest, PlayIsAtOnceAndStopEndsIt) {
  AudioSource& source = addSource(&half);
  EXPECT_FALSE(source.isPlaying());
  source.play();
  EXPECT_TRUE(source.isPlaying()) << "playing before any frame has run";
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.f);
}

TEST_F(AudioSourceTest, NonLoopingClipEndsByTimeAndLoopingOneWraps) {
  AudioSource& once = addSource(&half);
  AudioSource& looped = addSource(&half);
  looped.setLoop(true);
  once.play();
  looped.play();
  run(0.4f);
  EXPECT_TRUE(once.isPlaying());
  // The tolerance of 0.02 s is a little more than one frame.
  EXPECT_NEAR(once.time(), 0.4f, 0.02f);
  run(0.2f);
  EXPECT_FALSE(once.isPlaying()) << "a 0.5 s clip has ended after 0.6 s";
  EXPECT_TRUE(looped.isPlaying());
  // 0.6 s into a 0.5 s loop leaves 0.1 s.
  EXPECT_NEAR(looped.time(), 0.1f, 0.02f);
}

TEST_F(AudioSourceTest, PitchScalesHowFastTheClipPlaysOut) {
  AudioSource& fast = addSource(&half);
  fast.setPitch(2.f);
  fast.play();
  // 0.3 s at double pitch covers 0.6 s of the 0.5 s clip; at normal pitch it would still be
  // playing.
  run(0.3f);
  EXPECT_FALSE(fast.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
  AudioSource& source = addSource(&half);
  source.unPause();
  EXPECT_FALSE(source.isPlaying()) << "unPause of a source that never played starts nothing";
  source.play();
  run(0.2f);
  source.pause();
  EXPECT_FALSE(source.isPlaying());
  // Twice the clip's length, so a clock that kept running during the pause would have ended the
  // clip.
  run(1.f);
  // isPlaying() is false for a paused and for an ended source alike; the voice state tells them
  // apart.
  EXPECT_EQ(backend.state(source.voice()), VoiceState::Paused);
  EXPECT_NEAR(source.time(), 0.2f, 0.02f);
  source.unPause();
  EXPECT_TRUE(source.isPlaying());
  run(0.2f);
  EXPECT_TRUE(source.isPlaying());
  // 0.2 + 0.2 + 0.15 = 0.55 s of play is past the end; the paused second does not count.
  run(0.15f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, WithoutClipNothingPlays) {
  AudioSource& source = addSource();
  source.play();
  EXPECT_FALSE(source.isPlaying());
  // An id of 0 means the source has no voice.
  EXPECT_EQ(source.voice(), 0u);
}

TEST_F(AudioSourceTest, SettingsReachTheVoiceInOrder) {
  AudioSource& source = addSource(&half);
  source.setVolume(0.5f);
  source.setLoop(true);
  source.play();
  // Taken after play(), once the source has a voice.
  const engine::VoiceId v = source.voice();
  source.setPitch(1.5f);
  source.setMute(true);
  source.setVolume(2.f);  // clamped to 1, still muted
  source.setMute(false);
  source.stop();
  // play() sends clip, volume, pitch and loop before the start itself; the setters called ahead of
  // it send nothing of their own. Afterwards each setter makes one call: muting sends volume 0,
  // the volume change while muted sends 0 again, and unmuting sends the clamped 1.
  const std::vector<AudioCall> expected = {
      {AudioCallKind::Clip, v, 0.f, "half"},  {AudioCallKind::Volume, v, 0.5f, ""}, {AudioCallKind::Pitch, v, 1.f, ""},
      {AudioCallKind::Loop, v, 1.f, ""},      {AudioCallKind::Play, v, 0.f, ""},    {AudioCallKind::Pitch, v, 1.5f, ""},
      {AudioCallKind::Volume, v, 0.f, ""},    {AudioCallKind::Volume, v, 0.f, ""},  {AudioCallKind::Volume, v, 1.f, ""},
      {AudioCallKind::Stop, v, 0.f, ""},
  };
  EXPECT_EQ(backend.calls(), expected);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsThePlay) {
  AudioClip other{"other", std::vector<std::int16_t>(100), 1, 22050};
  AudioSource& source = addSource(&half);
  source.play();
  // Changing the clip ends the play at once and does not start the new one; that takes another
  // play().
  source.setClip(&other);
  EXPECT_FALSE(source.isPlaying());
  source.play();
  EXPECT_EQ(backend.voice(source.voice())->clip, "other");
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEnableAndDisableStops) {
  engine::GameObject* object = runtime.createObject("music");
  // Inactive while the component is set up, so that enabling comes only after the clip is in
  // place.
  object->setActive(false);
  AudioSource* source = object->addComponent<AudioSource>();
  source->setClip(&half);
  EXPECT_TRUE(source->playOnAwake());
  object->setActive(true);
  EXPECT_TRUE(source->isPlaying());
  object->setActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyReleasesTheVoice) {
  AudioSource& source = addSource(&half);
  source.play();
  ASSERT_EQ(backend.voiceCount(), 1u);
  // Destroyed at once, without waiting for a frame. The source reference dangles from here on, so
  // only the backend is asked.
  runtime.destroyImmediate(&source.gameObject());
  EXPECT_EQ(backend.voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PositionalSourcesFollowTheirTransformFlatOnesDoNot) {
  AudioSource& positional = addSource(&half);
  AudioSource& flat = addSource(&half);
  positional.setSpatialBlend(1.f);
  positional.setMinDistance(80.f);
  positional.play();
  flat.play();
  // Both are moved after play(), so the frame below has to carry the new position over.
  positional.transform().setPosition({3.f, 4.f, 5.f});
  flat.transform().setPosition({7.f, 7.f, 7.f});
  runtime.frame(kFrame);
  const engine::VoicePlacement& placed = backend.voice(positional.voice())->placement;
  EXPECT_EQ(placed.position, (engine::Vector3{3.f, 4.f, 5.f}));
  EXPECT_EQ(placed.spatialBlend, 1.f);
  EXPECT_EQ(placed.minDistance, 80.f);
  EXPECT_EQ(backend.voice(flat.voice())->placement.spatialBlend, 0.f);
  // The flat source was moved to 7, 7, 7, yet its voice keeps the default position.
  EXPECT_EQ(backend.voice(flat.voice())->placement.position, engine::Vector3{});
}

TEST_F(AudioSourceTest, ListenerTakesItsPositionAndTheMixerGain) {
  engine::AudioMixer mixer;
  // -20 dB is a gain of 0.1, which the listener must show after one frame although the source is
  // never played.
  ASSERT_TRUE(mixer.setFloat("MasterVolume", -20.f));
  AudioSource& source = addSource(&half);
  source.setOutputAudioMixerGroup(mixer.findMatchingGroups("Master").front());
  engine::GameObject* ears = runtime.createObject("camera");
  ears->addComponent<engine::AudioListener>();
  ears->transform().setPosition({1.f, 2.f, -10.f});
  runtime.frame(kFrame);
  EXPECT_EQ(backend.listenerPosition(), (engine::Vector3{1.f, 2.f, -10.f}));
  EXPECT_NEAR(backend.listenerGain(), 0.1f, 1e-6f);
}

TEST_F(AudioSourceTest, ABackEndGoneMeansANewVoiceOnTheCurrentOne) {
  AudioSource& source = addSource(&half);
  {
    engine::RecordingAudioBackend first;
    // Declared after the backend it points to, so the binding ends before that backend is
    // destroyed.
    engine::ScopedBinding<engine::AudioBackend> binding(&first);
    source.play();
    EXPECT_TRUE(source.isPlaying());
  }
  // The voice belonged to the backend that is gone, so the source reports none and counts as
  // stopped.
  EXPECT_EQ(source.voice(), 0u);
  EXPECT_FALSE(source.isPlaying());
  source.play();
  EXPECT_TRUE(source.isPlaying());
  // The second play() made its voice on the fixture's backend.
  EXPECT_EQ(backend.voiceCount(), 1u);
}

}  // namespace
