/*
 * Gives the audio tests a scene runtime whose audio system plays into a recording back end, so
 * that voices can be counted. A test makes assets with sound(), builds a manager with
 * makeManager() if it needs one, and moves time with run() or single frames. The fixture owns the
 * clips and the test owns the assets, which point at those clips.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/SceneRuntime.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/BasicAudioSO.h"
#include "framework/events/Dispatcher.h"
#include "framework/data/BaseDataSO.h"
#include "engine/serial/FieldAccess.h"
#include "tests/support/TestWorld.h"

namespace audiotest {

inline constexpr float kFrame = 1.f / 60.f;

// A runtime with the recording back end, a dispatcher, and clips of known length.
struct AudioFixture : ::testing::Test {
  // Base constructors run first, so the dispatcher already exists when a derived fixture's
  // constructor calls makeManager().
  AudioFixture() { runtime.createObject("Dispatcher")->addComponent<Vorn::Dispatcher>(); }

  engine::AudioClip& clip(const char* name, float seconds) {
    // Half a second gives 11025 zero samples, which is silence. Holding clips by unique_ptr keeps
    // their addresses fixed as the vector grows, and earlier assets depend on that.
    clips.push_back(std::make_unique<engine::AudioClip>(name, std::vector<std::int16_t>(std::size_t(22050 * seconds)), 1, 22050));
    return *clips.back();
  }
  std::unique_ptr<Vorn::Audio::BasicAudioSO> sound(const char* name, float seconds = 0.5f) {
    auto asset = std::make_unique<Vorn::Audio::BasicAudioSO>();
    asset->setName(name);
    asset->clips().emplace_back(&clip(name, seconds));
    return asset;
  }
  Vorn::Audio::AudioManager& makeManager() {
    engine::GameObject* object = runtime.createObject("AudioManager");
    engine::GameObject* parent = runtime.createObject("AudioSources", &object->transform());
    {
      // The batch delays the manager's creation steps until its three references are set; without
      // it they would run on unset fields.
      engine::SceneRuntime::ActivationBatch batch(runtime);
      manager = object->addComponent<Vorn::Audio::AudioManager>();
      engine::setField(*manager, "_baseDataSO", test::TestWorld::refTo(data));
      engine::setField(*manager, "_mixer", test::TestWorld::refTo(mixer));
      engine::setField(*manager, "_audioParent", test::TestWorld::refTo(*parent));
    }
    return *manager;
  }
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.2 s gives 12 frames even if the division lands
    // just below 12.
    for (int frames = int(seconds / kFrame + 0.5f); frames > 0; --frames) runtime.frame(kFrame);
  }
  // Voices of the back end now playing.
  int playingVoices() const {
    int count = 0;
    // Looks at ids 1 to 63, so a test with more voices than that would be undercounted. Ids
    // without a voice give null and are skipped.
    for (engine::VoiceId id = 1; id < 64; ++id)
      if (const auto* v = backend.voice(id); v && v->state == engine::VoiceState::Playing) ++count;
    return count;
  }

  // The back end and the runtime are declared ahead of the system because it is constructed from
  // both; destruction then runs in reverse and ends the system first.
  engine::RecordingAudioBackend backend;
  engine::SceneRuntime runtime;
  engine::AudioSystem system{runtime, backend};
  Vorn::BaseDataSO data;
  engine::AudioMixer mixer;
  std::vector<std::unique_ptr<engine::AudioClip>> clips;
  Vorn::Audio::AudioManager* manager = nullptr;
};

}  // namespace audiotest
