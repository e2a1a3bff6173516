/*
 * Takes one real voice through play, pause, resume, its natural end and a forced stop, and skips
 * where no output can be opened.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

using engine::VoiceState;

// CI sets ALSOFT_DRIVERS=null: OpenAL Soft's null output, or its loopback where even that fails.
TEST(OpenAlAudioBackend, PlaysAClipToItsEndWithoutASoundCard) {
  auto backend = engine::OpenAlAudioBackend::open();
  if (!backend) GTEST_SKIP() << "OpenAL Soft opened neither a device nor a loopback output here";

  // 2205 mono samples at 22050 Hz last 0.1 s. The voice is handed a pointer to this clip, which
  // stays in scope until after the voice is destroyed.
  engine::AudioClip clip("short", std::vector<std::int16_t>(2205, 1000), 1, 22050);  // 0.1 s
  const engine::VoiceId voice = backend->createVoice();
  ASSERT_NE(voice, 0u);
  backend->setClip(voice, &clip);
  backend->setVolume(voice, 0.5f);
  backend->setPitch(voice, 1.f);
  backend->setPlacement(voice, {1.f, {10.f, 0.f, 5.f}, 80.f, 500.f});
  backend->setListener({0.f, 0.f, -10.f}, 1.f);
  backend->play(voice);
  EXPECT_EQ(backend->state(voice), VoiceState::Playing) << "playing at once after play";

  backend->pause(voice);
  EXPECT_EQ(backend->state(voice), VoiceState::Paused);
  backend->resume(voice);
  EXPECT_EQ(backend->state(voice), VoiceState::Playing);

  // The 3 s limit turns a voice that never ends into a failure instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (backend->state(voice) == VoiceState::Playing && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    backend->update(0.01f);
  }
  EXPECT_EQ(backend->state(voice), VoiceState::Stopped) << "a 0.1 s clip ends (" << backend->deviceName() << ")";

  // A looping voice does not run out by itself, so the Stopped below has to come from stop().
  backend->setLooping(voice, true);
  backend->play(voice);
  backend->stop(voice);
  EXPECT_EQ(backend->state(voice), VoiceState::Stopped);
  backend->destroyVoice(voice);
  // The id of a destroyed voice can still be queried and reads as Stopped.
  EXPECT_EQ(backend->state(voice), VoiceState::Stopped);
}
