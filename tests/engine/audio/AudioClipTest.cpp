/*
 * Checks how sound clips are decoded, found and kept, by writing small files into a temporary
 * folder and loading them through a cache rooted there. Clip paths are given without an extension
 * and begin with "Audio/", while the files lie in a lower-case "audio" folder. The last two tests
 * depart from that pattern: one loads through the static entry point, which depends on a bound
 * cache, and the other goes through the game's own sound effects and holds them to limits on size,
 * format and loudness.
 */
#include "engine/core/ScopedBinding.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClipCache.h"
#include "engine/services/Log.h"
#include "support/TempFolder.h"
#include "support/WavFile.h"

using engine::AudioClip;
using engine::AudioClipCache;

namespace {

using test::writeWav;

class AudioClipTest : public ::testing::Test {
 protected:
  // Declared before the cache because members are built in order: the cache takes the folder's
  // path, and is gone before the folder is.
  test::TempFolder content;
  AudioClipCache cache{content.path()};
};

TEST_F(AudioClipTest, WavDecodesToSixteenBitSamples) {
  // 8-bit unsigned mono: 128 is silence, 255 near full scale.
  writeWav(content / "audio/Blip.wav", 1, 11025, 8, {128, 255, 0, 128});
  // 16-bit stereo: frames (1000, -1000) and (32767, -32768).
  writeWav(content / "audio/Pair.wav", 2, 44100, 16, {0xE8, 0x03, 0x18, 0xFC, 0xFF, 0x7F, 0x00, 0x80});

  AudioClip* blip = cache.load("Audio/Blip");
  ASSERT_NE(blip, nullptr);
  EXPECT_EQ(blip->name(), "Blip");
  EXPECT_EQ(blip->channels(), 1);
  EXPECT_EQ(blip->frequency(), 11025);
  EXPECT_EQ(blip->samples(), 4);
  // 8-bit samples are centred on 128, so 128 must become 0. 255 lies 127 steps above and, at 256
  // per step, gives 32512; 0 lies 128 steps below and gives -32768.
  EXPECT_EQ(blip->data()[0], 0);
  EXPECT_GT(blip->data()[1], 32000);
  EXPECT_LT(blip->data()[2], -32000);

  AudioClip* pair = cache.load("Audio/Pair");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->channels(), 2);
  // samples() counts frames, not values: 8 bytes at 2 bytes per value and 2 channels make 2
  // frames, while data() holds the 4 values interleaved.
  EXPECT_EQ(pair->samples(), 2);
  EXPECT_EQ(std::vector<std::int16_t>(pair->data().begin(), pair->data().end()),
            (std::vector<std::int16_t>{1000, -1000, 32767, -32768}));
  EXPECT_NEAR(pair->length(), 2.f / 44100.f, 1e-7f);
}

TEST_F(AudioClipTest, OggDecodesThroughStbVorbis) {
  std::filesystem::create_directories(content / "audio");
  std::filesystem::copy_file(std::filesystem::path(DIGFALL_TEST_DATA_DIR) / "audio/tone.ogg", content / "audio/Tone.ogg");
  AudioClip* tone = cache.load("Audio/Tone");
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(tone->channels(), 1);
  EXPECT_EQ(tone->frequency(), 22050);
  EXPECT_NEAR(tone->length(), 0.25f, 0.01f);
  std::int16_t peak = 0;
  for (std::int16_t s : tone->data()) peak = std::max<std::int16_t>(peak, s);
  // Half of full scale is 16384. Vorbis is lossy, so the peak is compared with a wide margin.
  EXPECT_NEAR(peak, 16384, 3000) << "a half-scale tone";
}

TEST_F(AudioClipTest, WavIsPreferredAndTheCacheKeepsOneClip) {
  writeWav(content / "audio/Both.wav", 1, 22050, 16, {0, 0});
  std::filesystem::copy_file(std::filesystem::path(DIGFALL_TEST_DATA_DIR) / "audio/tone.ogg", content / "audio/Both.ogg");
  AudioClip* first = cache.load("Audio/Both");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->frequency(), 22050);
  // The tone also runs at 22050 Hz, so the frequency cannot tell the two files apart; the single
  // sample can, as a quarter second of tone has thousands.
  EXPECT_EQ(first->samples(), 1);
  EXPECT_EQ(cache.load("Audio/Both"), first);
}

TEST_F(AudioClipTest, MissingOrUnsafeClipsAreNullAndBrokenOnesSilentWithALogLine) {
  std::filesystem::create_directories(content / "audio");
  std::ofstream(content / "audio/Broken.wav") << "not a wave file";
  std::ofstream(content / "audio/Broken2.ogg") << "not an ogg file";
  // Opening a FIFO that has no writer blocks a plain read, so a loader that did not look at the
  // file type first would hang the test here.
  ASSERT_EQ(::mkfifo((content / "audio/Pipe.wav").c_str(), 0600), 0);
  struct Case {
    const char* path;
    const char* logged;
    bool silent;  // a clip without samples rather than none
  };
  // A clip that does not exist or whose path is refused gives null; a file that is there but
  // cannot be decoded gives a clip without samples, so callers can still play it. The last path is
  // refused for its extension.
  const Case cases[] = {
      {"Audio/Nothing", "[AudioClip::load] no audio clip at 'Audio/Nothing'", false},
      {"Audio/Broken", "cannot read", true},
      {"Audio/Broken2", "not an Ogg Vorbis file", true},
      {"Audio/Pipe", "is a FIFO", true},
      {"Audio/../secret", "refused resource path", false},
      {"/etc/passwd", "refused resource path", false},
      {"Audio/Jump.wav", "refused resource path", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::Log::Capture log;
    engine::AudioClip* clip = cache.load(c.path);
    EXPECT_TRUE(log.contains(c.logged)) << "logged:\n" << log.text();
    if (c.silent) {
      ASSERT_NE(clip, nullptr);
      EXPECT_EQ(clip->samples(), 0);
      EXPECT_EQ(clip->length(), 0.f);
    } else {
      EXPECT_EQ(clip, nullptr);
    }
    engine::Log::Capture again;
    // The failure itself is cached: the second load returns the same pointer, or null again,
    // without repeating the message.
    EXPECT_EQ(cache.load(c.path), clip);
    EXPECT_FALSE(again.contains(c.logged)) << "a failed path logs once";
  }
}

TEST_F(AudioClipTest, StaticLoadGoesThroughTheBoundCache) {
  writeWav(content / "audio/Bound.wav", 1, 22050, 16, {1, 0});
  {
    engine::Log::Capture log;
    // The file exists, so the null comes from the missing binding alone, and the load after
    // binding shows that this null was not remembered.
    EXPECT_EQ(AudioClip::load("Audio/Bound"), nullptr);
    EXPECT_TRUE(log.contains("no clip cache bound"));
  }
  engine::ScopedBinding<AudioClipCache> binding(&cache);
  EXPECT_NE(AudioClip::load("Audio/Bound"), nullptr);
}

TEST(AudioContent, EverySoundEffectLoadsSmallMonoAndAudible) {
  const char* effects[] = {"UIButtonClick", "Counter", "Tap", "Jump", "InsertSlot", "Merge", "PositiveEffect",
                           "LevelComplete", "LevelFailure", "LevelStart", "ShiftSlot", "StarBlast", "UIToggle",
                           "Whoosh", "DropItems", "BrickSetBoxWon", "ObjectiveAreaReveal", "ObjectiveAreaSlide",
                           "ReceiveCurrency", "ObjectiveItemRevealed", "Digging1", "Digging2", "BallDuplicate",
                           "BallDestroy", "BombExplosion", "BallHitGate", "Obstacle", "VideoTutorialShown",
                           "RingEasterEgg"};
  AudioClipCache cache(DIGFALL_CONTENT_DIR);
  for (const char* name : effects) {
    const auto file = std::filesystem::path(DIGFALL_CONTENT_DIR) / "audio" / (std::string(name) + ".wav");
    // Looks for the WAV by name, since the cache would also accept an Ogg file in its place.
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_LT(std::filesystem::file_size(file), 50u * 1024u) << name;
    AudioClip* clip = cache.load(std::string("Audio/") + name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->channels(), 1) << name;
    EXPECT_EQ(clip->frequency(), 22050) << name;
    EXPECT_GT(clip->length(), 0.03f) << name;
    std::int16_t peak = 0;
    // Takes magnitudes because a wave may swing further below zero than above; the 8000 asked for
    // below is about a quarter of full scale.
    for (std::int16_t s : clip->data()) peak = std::max<std::int16_t>(peak, static_cast<std::int16_t>(std::abs(s)));
    EXPECT_GT(peak, 8000) << name << " is audible";
  }
}

}  // namespace
