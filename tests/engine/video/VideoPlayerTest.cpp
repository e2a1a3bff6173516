/*
 * Plays a four-colour clip, 0.1 s per picture, through VideoPlayer and checks which pictures
 * appear and at what player time. The fixture writes and opens the clip, run advances the runtime
 * in 1/60 s frames and records each texture change, and expectPasses compares the record with the
 * colour order. Decoding happens on another thread, so the tests leave it real time between frames
 * and guard its shutdown with a Watchdog. Other tests cover the clocks, pausing, stopping, broken
 * files and activation.
 */
#include "engine/video/VideoPlayer.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TestClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "support/TempFolder.h"

namespace {

using engine::VideoPlayer;
using engine::VideoTimeUpdateMode;

constexpr float kFrame = 1.f / 60.f;
constexpr double kStep = 0.1;  // the clip's frame interval
constexpr test::Rgb kRed{255, 0, 0};
constexpr test::Rgb kGreen{0, 255, 0};
constexpr test::Rgb kBlue{0, 0, 255};
constexpr test::Rgb kWhite{255, 255, 255};
constexpr test::Rgb kColours[] = {kRed, kGreen, kBlue, kWhite};

// Aborts the test program when a step that must finish (joining the decoder) hangs.
class Watchdog {
 public:
  Watchdog()
      : _thread([this] {
          std::unique_lock lock(_mutex);
          // The predicate is checked before waiting and after each wake-up, so a destructor that
          // finished first is not missed and a spurious wake-up does not end the wait. It gives
          // false only if _done is still unset after ten seconds.
          if (!_changed.wait_for(lock, std::chrono::seconds(10), [this] { return _done; })) {
            std::fputs("VideoPlayerTest: the decoder thread did not stop\n", stderr);
            std::abort();
          }
        }) {}
  ~Watchdog() {
    {
      // The inner scope releases the mutex before join; the thread needs it to leave its wait, so
      // joining with it held would deadlock.
      std::lock_guard lock(_mutex);
      _done = true;
    }
    _changed.notify_all();
    _thread.join();
  }

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _done = false;
  // Declared last because members are built in declaration order: the thread uses the mutex, the
  // condition and _done as soon as it starts.
  std::thread _thread;
};

// A picture as it appeared, with the player's time then.
struct Shown {
  test::Rgb colour;
  double time;
};

class VideoPlayerTest : public ::testing::Test {
 protected:
  // A skip or a failed assertion here keeps the test body from running, so the bodies can use clip
  // and player without checking them.
  void SetUp() override {
    if (const std::string why = test::writeSolidClip(folder / "clip.mkv", kColours, 10); !why.empty()) {
      GTEST_SKIP() << why;
    }
    clip = engine::VideoClip::open(folder / "clip.mkv");
    ASSERT_NE(clip, nullptr);
    player = makePlayer();
  }

  // The time scale is static, so the value left by the clock test would otherwise carry over into
  // later tests.
  void TearDown() override { engine::Time::setTimeScale(1.f); }

  // The players made here share the fixture's clip and add to the same loopPoints counter.
  VideoPlayer* makePlayer() {
    auto made = runtime.createObject("Video")->addComponent<VideoPlayer>();
    made->setClip(clip.get());
    made->loopPointReached.connect([this](VideoPlayer&) { ++loopPoints; });
    return made;
  }

  // The frames are one solid colour, so the first pixel stands for the whole picture.
  test::Rgb shownColour() const {
    const auto pixels = player->texture()->pixels();
    return {pixels[0], pixels[1], pixels[2]};
  }

  // Runs up to frames frames, stopping early once until() holds; records each new picture. Each
  // frame leaves the decoder a millisecond of real time, since headless frames take almost none.
  std::vector<Shown> run(int frames, const std::function<bool()>& until = [] { return false; }) {
    std::vector<Shown> shown;
    // Compares versions, not colours, so a picture uploaded again with the same colour is still
    // recorded. A version already reached before the call is not.
    std::uint64_t version = player->texture()->version();
    // until is tested before a frame, so the frame that makes it true is still recorded, and a
    // condition that already holds runs no frames.
    for (int i = 0; i < frames && !until(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      runtime.frame(kFrame);
      if (player->texture()->version() != version) {
        version = player->texture()->version();
        shown.push_back({shownColour(), player->time()});
      }
    }
    return shown;
  }

  // Each picture shows the expected colour, no earlier than its time and at most a frame late.
  static void expectPasses(const std::vector<Shown>& shown, std::size_t pictures) {
    ASSERT_EQ(shown.size(), pictures);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(i);
      // The index wraps per pass of four: picture 5 gives k = 1, so it must be green with a player
      // time between 0.1 and about 0.117 s. Times start again after a loop, hence k and not i.
      const std::size_t k = i % std::size(kColours);
      EXPECT_EQ(shown[i].colour, kColours[k]);
      EXPECT_GE(shown[i].time, k * kStep - 1e-6);
      EXPECT_LE(shown[i].time, k * kStep + kFrame + 1e-4);
    }
  }

  test::TempFolder folder;
  engine::SceneRuntime runtime;
  std::unique_ptr<engine::VideoClip> clip;
  VideoPlayer* player = nullptr;
  int loopPoints = 0;
};

TEST_F(VideoPlayerTest, ShowsEachFrameWhenDueThenStopsAtTheEnd) {
  EXPECT_EQ(player->texture()->width(), test::kClipSize);
  player->play();
  EXPECT_TRUE(player->isPlaying());
  // 600 frames are ten seconds of game time, a generous limit for a 0.4 s clip; playback ending
  // stops the run much sooner.
  const auto shown = run(600, [&] { return !player->isPlaying(); });
  expectPasses(shown, std::size(kColours));
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(loopPoints, 1);
  // The last picture stays in the texture after playback has ended.
  EXPECT_EQ(shownColour(), kWhite);
}

TEST_F(VideoPlayerTest, LoopingWrapsToTheFirstFrame) {
  player->setLooping(true);
  player->play();
  const auto shown = run(600, [&] { return loopPoints == 2; });
  // Two passes of four make eight; the ninth is the red picture shown in the frame that reports
  // the second loop point.
  expectPasses(shown, 2 * std::size(kColours) + 1);
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, FollowsTheChosenClock) {
  struct Case {
    VideoTimeUpdateMode mode;
    float timeScale;
    std::size_t pictures;
  };
  // At scale 0 the game clock stands still, so just the first picture appears, while the unscaled
  // clock plays all four. At scale 2 a frame advances 1/30 s, still less than the 0.1 s between
  // pictures, so none is skipped.
  for (const Case& c : {Case{VideoTimeUpdateMode::GameTime, 0.f, 1}, Case{VideoTimeUpdateMode::UnscaledGameTime, 0.f, 4},
                        Case{VideoTimeUpdateMode::GameTime, 2.f, 4}}) {
    // Packs the case into one number for the failure message: the mode in the tens, the time scale
    // in the units.
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.timeScale));
    engine::Time::setTimeScale(c.timeScale);
    // Rewinds the player left over from the previous case, so the colours are expected from red
    // again.
    player->stop();
    player->setTimeUpdateMode(c.mode);
    player->play();
    const auto shown = run(120);
    ASSERT_EQ(shown.size(), c.pictures);
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].colour, kColours[i]);
  }
}

TEST_F(VideoPlayerTest, PauseHoldsThePictureAndPlayGoesOn) {
  player->play();
  run(600, [&] { return shownColour() == kGreen; });
  player->pause();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(player->isPaused());
  const double pausedAt = player->time();
  // A second of frames would cover the rest of the clip, so an empty record shows that the pause
  // holds.
  EXPECT_TRUE(run(60).empty());
  EXPECT_EQ(player->time(), pausedAt);

  player->play();
  const auto rest = run(600, [&] { return !player->isPlaying(); });
  // Green was already shown before the pause; a third picture here would mean it was uploaded
  // again on resuming.
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(rest[0].colour, kBlue);
  EXPECT_EQ(rest[1].colour, kWhite);
}

TEST_F(VideoPlayerTest, StopRewindsToTheStart) {
  player->play();
  run(600, [&] { return shownColour() == kBlue; });
  player->stop();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->time(), 0.0);
  // Stopping resets the time but leaves the last picture in the texture until playback begins
  // anew.
  EXPECT_EQ(shownColour(), kBlue);
  player->play();
  const auto shown = run(600, [&] { return !player->isPlaying(); });
  expectPasses(shown, std::size(kColours));
}

TEST_F(VideoPlayerTest, EveryWayOfEndingJoinsTheDecoder) {
  // Setting a clip counts as an ending too, even when it is the clip already playing.
  const std::vector<std::pair<const char*, std::function<void(VideoPlayer&)>>> endings = {
      {"stop", [](VideoPlayer& p) { p.stop(); }},
      {"disable", [](VideoPlayer& p) { p.setEnabled(false); }},
      {"deactivate", [](VideoPlayer& p) { p.gameObject().setActive(false); }},
      {"destroy", [this](VideoPlayer& p) { runtime.destroy(&p.gameObject()); }},
      {"destroyImmediate", [this](VideoPlayer& p) { runtime.destroyImmediate(&p.gameObject()); }},
      {"setClip", [this](VideoPlayer& p) { p.setClip(clip.get()); }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    // A new player for each case, since two of the endings destroy it. Looping keeps the decoder
    // supplied with work, so it is still busy when the ending comes.
    VideoPlayer* looping = makePlayer();
    looping->setLooping(true);
    looping->play();
    for (int i = 0; i < 3; ++i) runtime.frame(kFrame);
    // A short sleep lets the decoder fill its queue and block on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Created after the sleep and destroyed at the end of the iteration, so its ten seconds cover
    // the ending and the frame after it.
    Watchdog watchdog;
    // Taken before the ending, because looping may point to a destroyed object afterwards; the
    // lookup by id decides whether it can still be asked.
    const engine::ObjectId id = looping->id();
    end(*looping);
    runtime.frame(kFrame);
    if (engine::Object::find(id)) {
      EXPECT_FALSE(looping->isPlaying());
    }
  }
}

TEST_F(VideoPlayerTest, AFileBrokenAfterOpeningLogsAndStops) {
  test::TempFolder other;
  std::filesystem::copy_file(folder / "clip.mkv", other / "broken.mkv");
  auto broken = engine::VideoClip::open(other / "broken.mkv");
  ASSERT_NE(broken, nullptr);
  // Overwritten between opening and playing, so the clip object exists but its file no longer
  // decodes.
  other.write("broken.mkv", "no longer a video");
  player->setClip(broken.get());

  engine::Log::Capture log;
  player->play();
  // The decoder's failure reaches the player while frames run, so the test waits for playback to
  // stop before it reads the log.
  run(600, [&] { return !player->isPlaying(); });
  EXPECT_FALSE(player->isPlaying());
  ASSERT_EQ(log.lines().size(), 1u) << log.text();
  EXPECT_TRUE(log.contains("[VideoPlayer] cannot play")) << log.text();
  EXPECT_TRUE(log.contains("broken.mkv")) << log.text();
}

TEST_F(VideoPlayerTest, PlayWithoutAClipWarnsAndDoesNothing) {
  player->setClip(nullptr);
  engine::Log::Capture log;
  player->play();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(log.contains("without a clip")) << log.text();
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsAClipSetWhileInactive) {
  for (const bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake);
    engine::GameObject* object = runtime.createObject("Popup video");
    // Deactivated before the component is added, so the clip and the flag are both set by the time
    // activation could start playback.
    object->setActive(false);
    auto waiting = object->addComponent<VideoPlayer>();
    waiting->setPlayOnAwake(playOnAwake);
    waiting->setClip(clip.get());
    EXPECT_FALSE(waiting->isPlaying());
    object->setActive(true);
    EXPECT_EQ(waiting->isPlaying(), playOnAwake);
    // Hiding the object must end playback too; in the false case this simply stays stopped.
    object->setActive(false);
    EXPECT_FALSE(waiting->isPlaying());
  }
}

}  // namespace
