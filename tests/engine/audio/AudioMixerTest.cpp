/*
 * Checks how the mixer turns decibels into gain, which parameter it exposes and how its one group
 * is found. The tests that need a mixer make their own, so no setting carries over.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::AudioMixer;

TEST(AudioMixer, DecibelsToGainTable) {
  struct Case {
    float decibels;
    float gain;
  };
  // Gain is 10^(dB / 20), so -20 gives 0.1 and 10 gives 3.1623. The 40 row expects the cap of 10,
  // and the -80 and -200 rows expect silence.
  const Case cases[] = {{0.f, 1.f},       {-6.0206f, 0.5f}, {-20.f, 0.1f}, {10.f, 3.16227766f},
                        {20.f, 10.f},     {40.f, 10.f},     {-80.f, 0.f},  {-200.f, 0.f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(AudioMixer::decibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels << " dB";
  }
}

TEST(AudioMixer, MasterVolumeIsTheOnlyExposedParameter) {
  AudioMixer mixer;
  // An arbitrary start value, so the 0 expected below must have been written by getFloat.
  float value = 123.f;
  ASSERT_TRUE(mixer.getFloat("MasterVolume", value));
  EXPECT_EQ(value, 0.f);
  EXPECT_EQ(mixer.masterGain(), 1.f);

  EXPECT_TRUE(mixer.setFloat("MasterVolume", 10.f));
  EXPECT_TRUE(mixer.getFloat("MasterVolume", value));
  EXPECT_EQ(value, 10.f);
  EXPECT_NEAR(mixer.masterGain(), 3.1623f, 1e-4f);

  EXPECT_FALSE(mixer.setFloat("MusicVolume", -10.f));
  EXPECT_FALSE(mixer.getFloat("MusicVolume", value));
  EXPECT_FALSE(mixer.setFloat("MasterVolume", std::nanf("")));
  EXPECT_EQ(value, 10.f) << "a refused read leaves the output alone";

  // Too low a value is accepted and clamped, unlike NaN, which is refused above.
  EXPECT_TRUE(mixer.setFloat("MasterVolume", -500.f));
  mixer.getFloat("MasterVolume", value);
  EXPECT_EQ(value, AudioMixer::kMinDecibels);
  EXPECT_EQ(mixer.masterGain(), 0.f);
}

TEST(AudioMixer, MasterGroupIsFoundByPath) {
  AudioMixer mixer;
  ASSERT_EQ(mixer.findMatchingGroups("Master").size(), 1u);
  EXPECT_EQ(mixer.findMatchingGroups("Master").front(), &mixer.masterGroup());
  EXPECT_EQ(mixer.masterGroup().name(), "Master");
  // The group must refer back to the very mixer it came from, hence the comparison of addresses.
  EXPECT_EQ(&mixer.masterGroup().audioMixer(), &mixer);
  EXPECT_EQ(mixer.findMatchingGroups("").size(), 1u);
  EXPECT_TRUE(mixer.findMatchingGroups("Music").empty());
}
