/*
 * Plays effects through the game's audio player and inspects what reaches a recording back end in
 * place of real sound. The fixture starts a headless game and runs two frames, so that the start
 * scene's player and manager exist before a test asks for them.
 */
#include "game/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ScopedBinding.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/services/Log.h"
#include "framework/audio/AudioManager.h"
#include "tests/support/HeadlessGame.h"

namespace {

// Finds the first call that gave a voice this clip, then looks from there on for a play on the
// same voice. A clip that was set but not played, or a play on another voice, does not count.
bool played(const engine::RecordingAudioBackend& backend, const std::string& clip) {
  const auto& calls = backend.calls();
  auto set = std::find_if(calls.begin(), calls.end(), [&](const engine::AudioCall& c) {
    return c.kind == engine::AudioCallKind::Clip && c.clip == clip;
  });
  return set != calls.end() && std::any_of(set, calls.end(), [&](const engine::AudioCall& c) {
           return c.kind == engine::AudioCallKind::Play && c.voice == set->voice;
         });
}

// The start scene's persistent player and manager play the content's sounds.
struct AudioPlayerTest : ::testing::Test {
  AudioPlayerTest() {
    game.runFrames(2);
  }

  // Declared first, so it exists before the binding takes its address and is destroyed after both
  // the binding and the game.
  engine::RecordingAudioBackend backend;
  test::HeadlessGame game;
  // Bound after the game's own back end, so the game's sounds reach this one.
  engine::ScopedBinding<engine::AudioBackend> backendBinding{&backend};
};

TEST_F(AudioPlayerTest, EveryEffectOfTheStartSceneLoadsAndPlays) {
  ASSERT_TRUE(game.started());
  ASSERT_NE(AudioPlayer::instance(), nullptr);
  ASSERT_NE(Vorn::Audio::AudioManager::instance(), nullptr);
  for (AudioFX fx : {AudioFX::Whoosh, AudioFX::Jump, AudioFX::BombExplosion, AudioFX::RingEasterEgg}) {
    SCOPED_TRACE(toString(fx));
    AudioPlayer::PlaySFX(fx);
    EXPECT_TRUE(played(backend, toString(fx)));
    EXPECT_TRUE(AudioPlayer::IsPlaying(fx));
    AudioPlayer::StopSFX(fx);
    EXPECT_FALSE(AudioPlayer::IsPlaying(fx));
  }
  EXPECT_EQ(AudioPlayer::BringAuidoSO(AudioFX::Tap)->name(), "Tap");
}

TEST_F(AudioPlayerTest, AnEffectWithoutARowIsLoggedAndOnlyOncePlaysAreSkippedWhilePlaying) {
  engine::Log::Capture log;
  AudioPlayer::PlaySFX(AudioFX::NoSound);
  EXPECT_TRUE(log.contains("[AudioPlayer::playerSFX] Could not found SFX: 'NoSound'"));

  AudioPlayer::PlaySFX(AudioFX::Digging1);
  // Dropping the first play's calls means that anything recorded below comes from the second one,
  // which must be skipped because the effect is still playing.
  backend.clearCalls();
  AudioPlayer::PlaySFX(AudioFX::Digging1, false, true);
  EXPECT_TRUE(backend.calls().empty());
  AudioPlayer::StopAllSFX();
  EXPECT_FALSE(AudioPlayer::IsPlaying(AudioFX::Digging1));
}

TEST_F(AudioPlayerTest, ThePlayerSurvivesASceneLoad) {
  auto* player = AudioPlayer::instance();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->gameObject().scene(), nullptr);
  // Objects in this scene are kept when other scenes load, so being there is what the test takes
  // as proof.
  EXPECT_EQ(player->gameObject().scene()->name(), "DontDestroyOnLoad");
}

}  // namespace
