/*
 * Tests a sound asset by itself, without the manager, on one source that the fixture creates.
 * playOnce() links the source and plays, after which the tests read pitch, clip, volume and loop
 * from the source and count the back end's recorded play calls. Game time moves just when a test
 * runs frames, so the replay interval and the restart of the pitch sequence can be timed exactly.
 */
#include "framework/audio/BasicAudioSO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/serial/JsonReader.h"
#include "engine/services/Log.h"
#include "tests/framework/audio/AudioFixture.h"

namespace audiotest {
namespace {

using Vorn::Audio::BasicAudioSO;
using PitchType = BasicAudioSO::PitchType;

struct BasicAudioSOTest : AudioFixture {
  engine::AudioSource& source() {
    // Created on first use and then kept, so successive plays in a test land on the same source.
    if (!_source) {
      _source = runtime.createObject("Speaker")->addComponent<engine::AudioSource>();
      // Keeps the source from starting by itself, which would add a play call that the asset did
      // not cause.
      _source->setPlayOnAwake(false);
    }
    return *_source;
  }
  // Plays the asset on the test's source as the audio manager does; the pitch it got.
  float playOnce(BasicAudioSO& asset) {
    asset.setSource(&source());
    asset.playInternal(&source());
    // Read from the source, so a declined play still returns a pitch; plays() is what tells
    // whether anything sounded.
    return source().pitch();
  }
  int plays() const {
    int count = 0;
    // The comparison adds 1 for a play call and 0 for any other kind.
    for (const engine::AudioCall& call : backend.calls()) count += call.kind == engine::AudioCallKind::Play;
    return count;
  }

 private:
  engine::AudioSource* _source = nullptr;
};

TEST_F(BasicAudioSOTest, ReplayGateSkipsPlaysInsideTheIntervalAndLeavesTheSequencesAlone) {
  auto asset = sound("Hit");
  asset->clips().emplace_back(&clip("Hit2", 0.5f));
  asset->setInterval(true, 0.05f);
  asset->setRandomness(true, BasicAudioSO::RandomnessType::Sequence);
  asset->setSteppedPitch({0.5f, 1.f}, 10, PitchType::Default, false);

  runtime.frame(0.1f);
  playOnce(*asset);
  EXPECT_EQ(plays(), 1);
  runtime.frame(0.03f);
  playOnce(*asset);
  EXPECT_EQ(plays(), 1) << "0.03 s after the first play";
  // The first play moved both indexes to 1. Had the declined play counted, they would have moved
  // on, and Hit2 would not be the next clip.
  EXPECT_EQ(asset->clipIndex(), 1);
  EXPECT_EQ(asset->pitchStepIndex(), 1);
  // This play is 0.06 s after the first and 0.03 s after the declined one. It sounds, so the 0.05
  // s interval runs from the last accepted play.
  runtime.frame(0.03f);
  playOnce(*asset);
  EXPECT_EQ(plays(), 2) << "0.06 s after the first play";
  EXPECT_EQ(source().clip()->name(), "Hit2");
}

TEST_F(BasicAudioSOTest, SteppedPitchClimbsOrFallsAndRewindsOrHolds) {
  struct Case {
    PitchType type;
    bool rewind;
    std::vector<float> pitches;  // twelve quick plays
  };
  // Ten steps have nine gaps between them: step 0 is 0.5, step 9 is 1.0 and each gap is about
  // 0.056.
  const float s = 0.5f / 9.f;
  auto step = [&](int i) { return 0.5f + s * float(i); };
  std::vector<float> climbHold, climbRewind, fallHold, fallRewind;
  // The eleventh play, i = 10, shows the difference: holding stays at step 9 with pitch 1.0,
  // rewinding returns to step 0 with 0.5. The falling lists mirror this with 0.5 and 1.0.
  for (int i = 0; i < 12; ++i) {
    climbHold.push_back(step(std::min(i, 9)));
    climbRewind.push_back(step(i % 10));
    fallHold.push_back(step(9 - std::min(i, 9)));
    fallRewind.push_back(step(9 - i % 10));
  }
  for (const Case& c : {Case{PitchType::Default, false, climbHold}, Case{PitchType::Default, true, climbRewind},
                        Case{PitchType::Reverse, false, fallHold}, Case{PitchType::Reverse, true, fallRewind}}) {
    SCOPED_TRACE(testing::Message() << "reverse " << (c.type == PitchType::Reverse) << " rewind " << c.rewind);
    auto asset = sound("Step");
    asset->setSteppedPitch({0.5f, 1.f}, 10, c.type, c.rewind);
    for (std::size_t i = 0; i < c.pitches.size(); ++i) {
      EXPECT_NEAR(playOnce(*asset), c.pitches[i], 1e-4f) << "play " << i;
      // A gap of 0.1 s is short enough to continue the sequence; a longer one could restart it and
      // spoil the expected list.
      runtime.frame(0.1f);
    }
    // Two seconds of silence start the sequence over.
    run(2.f);
    EXPECT_NEAR(playOnce(*asset), c.pitches[0], 1e-4f);
  }
}

TEST_F(BasicAudioSOTest, ClipChoiceWalksTheSequenceAndASingleClipAlwaysPlays) {
  auto asset = sound("A");
  asset->clips().emplace_back(&clip("B", 0.5f));
  asset->clips().emplace_back(&clip("C", 0.5f));
  asset->setRandomness(true, BasicAudioSO::RandomnessType::Sequence);
  std::vector<std::string> order;
  // The fourth play goes past the last of three clips and has to wrap to A.
  for (int i = 0; i < 4; ++i) {
    playOnce(*asset);
    order.push_back(source().clip()->name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "A"}));

  auto single = sound("Only");
  // With a single clip, the random choice has to accept the clip that was just played.
  single->setRandomness(true, BasicAudioSO::RandomnessType::Random);
  for (int i = 0; i < 3; ++i) {
    playOnce(*single);
    EXPECT_EQ(source().clip()->name(), "Only");
  }
}

TEST_F(BasicAudioSOTest, RangedVolumeAndLoopReachTheSource) {
  auto asset = sound("Wide");
  asset->setVolume({0.8f, 1.f}, BasicAudioSO::VolumeType::Ranged);
  asset->setLoop(true);
  // The volume is picked within the range, so twenty plays are checked against the bounds and not
  // against exact values.
  for (int i = 0; i < 20; ++i) {
    playOnce(*asset);
    EXPECT_GE(source().volume(), 0.8f);
    EXPECT_LE(source().volume(), 1.f);
    EXPECT_TRUE(source().loop());
  }
}

TEST_F(BasicAudioSOTest, NoClipLogsAndDoesNotMoveTheReplayTimer) {
  // Built without sound(), so its clip list starts empty.
  BasicAudioSO empty;
  empty.setName("Empty");
  empty.setInterval(true, 0.05f);
  engine::Log::Capture log;
  playOnce(empty);
  EXPECT_TRUE(log.contains("[BasicAudioSO::play(AudioSource)] 'Empty' No audio clip available."));
  EXPECT_EQ(plays(), 0);
  empty.clips().emplace_back(&clip("Late", 0.5f));
  // No frame has passed since the failed play. Had that one started the interval, this play would
  // come 0 s into it and be declined.
  playOnce(empty);
  EXPECT_EQ(plays(), 1) << "the failed play did not start the replay gate";
}

TEST_F(BasicAudioSOTest, TooFewPitchStepsAreRejectedAtLoad) {
  // A single step leaves no gap to divide the range by, which could give NaN; zero steps make no
  // sequence at all.
  for (int steps : {0, 1}) {
    SCOPED_TRACE(steps);
    BasicAudioSO asset;
    engine::Log::Capture log;
    nlohmann::json fields = {{"_usePitch", true}, {"_pitchStep", steps}, {"_pitch", {0.5, 1.0}}};
    // The fields go through the reader because the rejection is part of loading an asset, not of
    // setSteppedPitch().
    engine::JsonReader reader(fields, engine::ContentContext{"data/audio/Bad.json", "", "BasicAudioSO"}, nullptr);
    reader.read(asset);
    EXPECT_TRUE(log.contains("_pitchStep " + std::to_string(steps) + " needs at least 2 steps")) << log.text();
    asset.clips().emplace_back(&clip("Bad", 0.5f));
    float pitch = playOnce(asset);
    EXPECT_FALSE(std::isnan(pitch));
    // The rejected asset stays playable and uses 0.5, the lower end of its range.
    EXPECT_FLOAT_EQ(pitch, 0.5f);
  }
}

}  // namespace
}  // namespace audiotest
