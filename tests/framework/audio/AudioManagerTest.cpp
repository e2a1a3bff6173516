/*
 * Exercises the manager's pool of sources, its sound switch and the link from an asset to the
 * source it was last given. The fixture builds the manager, and the tests then play assets,
 * advance frames and compare the pool's counts with the voices of the back end. Finished and
 * declined plays give their sources back as frames run, whereas switching the sound off frees them
 * at once. Direct plays on a caller's source and saving the switch are covered too.
 */
#include "framework/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/DataFolder.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "framework/events/VornConstantsEvents.h"
#include "framework/database/EncryptedDatabase.h"
#include "tests/framework/audio/AudioFixture.h"
#include "tests/support/TempFolder.h"

namespace audiotest {
namespace {

struct AudioManagerTest : AudioFixture {
  AudioManagerTest() { makeManager(); }

  void switchSound(bool on) {
    // Goes through the dispatcher instead of calling the manager's setter, so the manager's
    // subscription is tested as well.
    Vorn::Event<bool> event(Vorn::VornConstants::Events::SETTINGS_SOUND_STATE_CHANED, on);
    Vorn::Dispatcher::instance()->dispatch(manager, event);
  }
};

TEST_F(AudioManagerTest, ABurstGrowsThePoolOnceAndLaterPlaysReuseIt) {
  auto a = sound("A", 0.2f), b = sound("B", 0.2f), c = sound("C", 0.2f);
  // No frame runs between these plays, so no source becomes free and the pool has to grow to
  // three.
  for (auto* asset : {a.get(), b.get(), c.get()}) manager->play(asset, false);
  EXPECT_EQ(manager->pooledSourceCount(), 3u);
  EXPECT_EQ(playingVoices(), 3);
  // 0.3 s is 18 frames, enough for the 0.2 s clips to end and their sources to be taken back.
  run(0.3f);
  EXPECT_EQ(manager->availableSourceCount(), 3u);
  EXPECT_EQ(manager->playingElementCount(), 0u);
  for (int round = 0; round < 3; ++round) {
    for (auto* asset : {a.get(), b.get(), c.get()}) manager->play(asset, false);
    EXPECT_EQ(playingVoices(), 3);
    run(0.3f);
  }
  EXPECT_EQ(manager->pooledSourceCount(), 3u);
  // Twelve plays in total have shared three voices, so reuse holds in the back end as well as in
  // the pool.
  EXPECT_EQ(backend.voiceCount(), 3u);
}

TEST_F(AudioManagerTest, ADeclinedPlayHoldsItsSourceUntilTheNextPrune) {
  auto gated = sound("Gated", 1.f);
  gated->setInterval(true, 0.05f);
  manager->play(gated.get(), false);
  // Comes 0 s after the first play, inside the 0.05 s interval, so it is declined. It has taken a
  // source by then, which is why two are pooled, none is available and just one voice sounds.
  manager->play(gated.get(), false);
  EXPECT_EQ(manager->pooledSourceCount(), 2u);
  EXPECT_EQ(manager->availableSourceCount(), 0u);
  EXPECT_EQ(playingVoices(), 1);
  // The frame's prune takes back the silent source, while the one-second clip keeps its own.
  runtime.frame(kFrame);
  EXPECT_EQ(manager->availableSourceCount(), 1u);
  EXPECT_EQ(manager->playingElementCount(), 1u);
}

TEST_F(AudioManagerTest, TheSoundOffEventStopsEverythingAndLaterPlaysDoNothing) {
  auto a = sound("A", 1.f), b = sound("B", 1.f);
  manager->play(a.get(), false);
  // From here A links to its second source, so the switch has to reach the first one by a way
  // other than that link.
  manager->play(a.get(), false);
  manager->play(b.get(), true);
  ASSERT_EQ(playingVoices(), 3);

  switchSound(false);
  EXPECT_FALSE(data.sound);
  EXPECT_EQ(playingVoices(), 0) << "the earlier play of A stopped too";
  EXPECT_EQ(manager->availableSourceCount(), 3u);
  manager->play(a.get(), false);
  EXPECT_EQ(playingVoices(), 0);
  // The freed sources are available straight after the event; the count of playing elements is
  // checked after a frame has pruned it.
  runtime.frame(kFrame);
  EXPECT_EQ(manager->playingElementCount(), 0u);

  switchSound(true);
  EXPECT_EQ(playingVoices(), 0) << "nothing resumes";
  manager->play(a.get(), false);
  EXPECT_EQ(playingVoices(), 1);
}

TEST_F(AudioManagerTest, TwoPlaysOfOneSoundTakeTwoSourcesAndStopReachesOnlyTheLatest) {
  auto a = sound("A", 1.f);
  manager->play(a.get(), false);
  engine::AudioSource* first = a->source();
  manager->play(a.get(), false);
  engine::AudioSource* second = a->source();
  ASSERT_NE(first, second);
  // The asset remembers just the source of its latest play, so this stop cannot reach the first
  // one.
  manager->stop(a.get());
  EXPECT_TRUE(first->isPlaying());
  EXPECT_FALSE(second->isPlaying());
  EXPECT_EQ(a->source(), nullptr);
  // The answer concerns the linked source: it is false here although the first play of A can still
  // be heard.
  EXPECT_FALSE(manager->isPlaying(a.get()));
}

// A source taken back by the pool and handed to another sound is no longer the first sound's.
TEST_F(AudioManagerTest, ASourceTakenBackLeavesItsSound) {
  auto shortSound = sound("Short", 0.1f), longSound = sound("Long", 2.f);
  manager->play(shortSound.get(), false);
  engine::AudioSource* shared = shortSound->source();
  run(0.2f);
  manager->play(longSound.get(), false);
  // Without this reuse the checks below would prove nothing, so the test ends here if the pool
  // hands out another source.
  ASSERT_EQ(longSound->source(), shared);
  // The old link has to be cleared at the handover; otherwise stopping the short sound would
  // silence the long one.
  EXPECT_EQ(shortSound->source(), nullptr);
  EXPECT_FALSE(manager->isPlaying(shortSound.get()));
  manager->stop(shortSound.get());
  EXPECT_TRUE(shared->isPlaying()) << "stopping the finished sound left the other one playing";
  EXPECT_TRUE(manager->isPlaying(longSound.get()));
}

TEST_F(AudioManagerTest, NewSourcesAreRoutedAndAFlatPlayMovesTheirObjectToTheOrigin) {
  auto a = sound("A", 1.f);
  // The sources' object is a child of the manager and would follow it to (4, 5, 0), so finding it
  // at the origin shows that the flat play moved it.
  manager->transform().setPosition({4.f, 5.f, 0.f});
  manager->play(a.get(), false);
  engine::AudioSource* source = a->source();
  engine::GameObject* holder = &source->gameObject();
  EXPECT_EQ(holder->name(), "AudioSources");
  EXPECT_EQ(holder->transform().position(), engine::Vector3());
  EXPECT_EQ(source->outputAudioMixerGroup(), &mixer.masterGroup());
  EXPECT_FLOAT_EQ(source->minDistance(), 80.f);
  EXPECT_FALSE(source->playOnAwake());
  EXPECT_FLOAT_EQ(source->spatialBlend(), 0.f);
  manager->play3D(a.get(), {1.f, 2.f, 3.f});
  // The first play is still running, so the asset now links to a second source and this reads the
  // blend of the 3D play.
  EXPECT_FLOAT_EQ(a->source()->spatialBlend(), 1.f);
  runtime.frame(kFrame);
  float volume = 0.f;
  ASSERT_TRUE(mixer.getFloat("MasterVolume", volume));
  EXPECT_FLOAT_EQ(volume, 10.f);
}

TEST_F(AudioManagerTest, CallerOwnedSourcesNeverEnterThePool) {
  auto a = sound("A", 1.f);
  auto own = runtime.createObject("Own")->addComponent<engine::AudioSource>();
  // The asset plays on the caller's source directly, without the manager, so the pool stays empty.
  a->play(own);
  EXPECT_TRUE(own->isPlaying());
  a->stop();
  EXPECT_FALSE(own->isPlaying());
  EXPECT_EQ(manager->pooledSourceCount(), 0u);
}

TEST_F(AudioManagerTest, TheSoundSwitchIsSaved) {
  test::TempFolder temp;
  engine::DataFolder folder(temp.path());
  engine::Settings settings(folder);
  engine::Preferences preferences(folder);
  Vorn::DB::SaveEnvironment environment{&folder, &settings, &preferences};
  // The environment is bound by address and points at locals of this test, so it has to be unbound
  // before they go out of scope.
  Vorn::DB::EncryptedDatabase::bindEnvironment(&environment);
  auto database = runtime.createObject("Database")->addComponent<Vorn::DB::EncryptedDatabase>();
  database->setSaveData({&data});
  // No save is requested separately: the setter has to write the file itself.
  manager->setIsSoundOn(false);
  EXPECT_TRUE(std::filesystem::exists(temp.path() / "savegame.sdata"));
  // Turned back on in memory, so the final check passes only if loading overwrites it.
  data.sound = true;
  database->Load();
  EXPECT_FALSE(data.sound) << "the saved switch reads back";
  // The database goes while its environment is still bound and alive; unbinding follows.
  runtime.destroyImmediate(&database->gameObject());
  Vorn::DB::EncryptedDatabase::bindEnvironment(nullptr);
}

}  // namespace
}  // namespace audiotest
