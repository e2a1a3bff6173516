// The gameplay flow in the real game on the fixed headless clock: the part change with its race,
// camera wait and slide; the fail gate; one first touch per part; the developer keys. Each test
// plays level 1 rebuilt in memory from empty level parts, so the timings are the flow's alone and
// no level content can move them.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/platform/Screen.h"
#include "engine/serial/FieldAccess.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "framework/events/Dispatcher.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scenes/SceneManager.h"
#include "game/balls/Ball.h"
#include "game/balls/BallManager.h"
#include "game/camera/BaseVornVirtualCamera.h"
#include "game/camera/CameraManager.h"
#include "game/data/LevelSO.h"
#include "game/events/Events.h"
#include "game/level/Door.h"
#include "game/level/GameFailType.h"
#include "game/level/Gate.h"
#include "game/level/Level.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelPart.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"
#include "support/TempFolder.h"

namespace {

constexpr int kSecond = 60;  // headless frames

// What the flow did and when: the events, the race's and the fail gate's log lines, the camera.
struct Moment {
  std::string what;
  int frame;
};

class Timeline : public engine::Component {
 public:
  template <class T>
  void listen(Vorn::EventKey<T> key) {
    Vorn::VornExtensions::addListener(this, key, &Timeline::record<T>);
  }
  void note(std::string what) { moments.push_back({std::move(what), engine::Time::frameCount()}); }

  std::vector<Moment> moments;
  std::vector<GameFailType> failures;

 private:
  template <class T>
  void record(engine::Object*, Vorn::Event<T>& e) {
    note(std::string(e.eventName()));
    if constexpr (std::is_same_v<T, GameFailType>) failures.push_back(e.data());
  }
};

// Level 1 of a saved progress past the tutorial, made of `parts` empty level parts (no balls, no
// tools) with doors of health 5, played from the main menu's Play button.
class FlowGame {
 public:
  explicit FlowGame(int parts = 2)
      : _play(_scripts.write("play.txt", "150 down 0.5 0.656\n153 up 0.5 0.656\n")),
        _game("Start", _play.string(),
              [](const test::TempFolder& data) { ASSERT_TRUE(test::writeProgress(data, 1, 2)); }) {
    if (!_game.started()) return;
    nlohmann::json records = nlohmann::json::array();
    for (int i = 0; i < parts; ++i)
      records.push_back(
          {{"doorHealth", 5}, {"levelPartPrefab", "templates/LevelPart.json"}, {"itemsSO", nlohmann::json::array()}});
    engine::Ref<VornCore::LevelSO> level = _game.app().assets().load<VornCore::LevelSO>("data/levels/Level01.json");
    if (level) engine::setField(*level, "levelDatas", records, &_game.app().assets());
    timeline = _game.runtime().createObject("Timeline")->addComponent<Timeline>();
    for (auto key : {Events::ENABLE_INPUT, Events::DISABLE_INPUT, Events::NEXT_LEVEL_PART_TRANSITION_ON,
                     Events::NEXT_LEVEL_PART_TRANSITION_OFF, Events::LEVEL_PART_COMPLETED, Events::LEVEL_COMPLETED,
                     Events::LEVEL_LOADED, Events::LEVEL_PART_FIRST_TOUCH_EVENT, Events::ALL_ITEMS_USED,
                     Events::ALL_BALLS_CONSUMED, Events::NOT_ENOUGH_BALL})
      timeline->listen(key);
    timeline->listen(Events::GATE_DESTROYED);
    timeline->listen(Events::LEVEL_FAILED);
    for (int frame = 0; frame < 20 * kSecond && count("LEVEL_LOADED") == 0; ++frame) run(1);
    // The loading screen fades out after the level is built.
    for (int frame = 0; frame < 5 * kSecond && loading(); ++frame) run(1);
  }
  static bool loading() {
    VornCore::SceneManager* scenes = VornCore::SceneManager::instance();
    return scenes && scenes->isLoading();
  }

  bool ready() { return count("LEVEL_LOADED") == 1 && !loading() && level() && level()->levelParts().size() > 0; }

  // Runs frames, noting the log lines of the race and the fail gate and the camera's moves.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      _game.runFrames(1);
      const auto lines = _log.lines();
      for (; _seenLines < lines.size(); ++_seenLines) {
        const std::string& text = lines[_seenLines].text;
        for (std::string_view marker : kMarkers)
          if (text.find(marker) != std::string::npos) timeline->note(std::string(marker));
      }
      if (auto* camera = gameCamera()) {
        float y = camera->transform().position().y;
        if (_cameraY && y != *_cameraY && !_cameraMoved) {
          timeline->note("camera moves");
          _cameraMoved = true;
        }
        _cameraY = y;
      }
    }
  }
  // Noting starts over for the next camera move.
  void resetCamera() { _cameraMoved = false; }
  void seconds(float s) { run(int(s * kSecond + 0.5f)); }

  // The active part's door takes enough damage to break, as balls would break it.
  void breakDoor() {
    VornCore::Door* door = level()->levelPart()->gateController()->door();
    door->decreaseDoorHealth(door->health());
  }
  // The notices the ball manager, the item platform and the active part raise, from their raisers.
  void raise(Vorn::EventKey<Vorn::ObjectPayload> key, engine::Component* sender) {
    Vorn::Event<Vorn::ObjectPayload> event(key, Vorn::ObjectPayload(sender));
    Vorn::VornExtensions::dispatchEvent(sender, event);
  }
  // A pooled ball registered as a generator registers it, falling far beside the level, so it
  // never comes to rest.
  void dropRollingBall() {
    auto* ball = VornCore::ObjectPooler::Spawn<VornCore::Ball>("Entity/Ball", {200.f, 0.f, 0.f});
    ASSERT_NE(ball, nullptr);
    ball->initialize(balls(), false, {});
    balls()->add(*ball);
  }
  void press() {
    engine::Vector2 middle{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.4f};
    _game.app().input().queue(engine::InputEvent::mouseDown(middle));
    run(1);
    _game.app().input().queue(engine::InputEvent::mouseUp(middle));
    run(1);
  }
  void key(engine::InputEvent event) { _game.app().input().queue(event); }

  int count(std::string_view what) const {
    int n = 0;
    for (const Moment& m : timeline->moments) n += m.what == what;
    return n;
  }
  // The moments from the first one named `what` on, frames counted from it.
  std::vector<Moment> from(std::string_view what) const {
    std::vector<Moment> out;
    int start = 0;
    for (const Moment& m : timeline->moments) {
      if (out.empty()) {
        if (m.what != what) continue;
        start = m.frame;
      }
      out.push_back({m.what, m.frame - start});
    }
    return out;
  }
  bool logged(std::string_view text) const { return _log.contains(text); }
  int loggedCount(std::string_view text) const {
    int n = 0;
    for (const engine::LogEntry& line : _log.lines()) n += line.text.find(text) != std::string::npos;
    return n;
  }
  // The frame numbers quoted by the log lines holding `text` ("Frame: '12'" or "Frame:'12'").
  std::vector<int> quotedFrames(std::string_view text) const {
    std::vector<int> frames;
    static const std::regex quoted(R"(Frame: ?'(\d+)')");
    for (const engine::LogEntry& line : _log.lines()) {
      std::smatch m;
      if (line.text.find(text) != std::string::npos && std::regex_search(line.text, m, quoted))
        frames.push_back(std::stoi(m[1]));
    }
    return frames;
  }
  std::vector<std::string> names(const std::vector<Moment>& moments) const {
    std::vector<std::string> out;
    for (const Moment& m : moments) out.push_back(m.what);
    return out;
  }

  Level* level() const { return LevelGenerator::instance() ? LevelGenerator::instance()->currentLevel() : nullptr; }
  VornCore::BallManager* balls() const { return VornCore::BallManager::instance(); }
  Vorn::BaseVornVirtualCamera<CameraType>* gameCamera() const {
    CameraManager* cameras = CameraManager::instance();
    return cameras ? cameras->bringVirtualCamera(CameraType::Game) : nullptr;
  }
  LevelManager* levels() const { return LevelManager::instance(); }

  engine::Ref<Timeline> timeline;

 private:
  static constexpr std::string_view kMarkers[] = {
      "[GameplayManager::goToNextPart] Executed by BallManager",
      "[GameplayManager::innerGoToNextPart] Executed by Delay Call, BallManager waits too much!",
      "[GameplayManager::failLevelIfAvailable] Next Part Request already Given. IGNORED!",
      "[GameplayManager::failLevelIfAvailable] Frame:",
  };

  engine::Log::Capture _log;
  std::size_t _seenLines = 0;
  std::optional<float> _cameraY;
  bool _cameraMoved = false;
  test::TempFolder _scripts;
  std::filesystem::path _play;
  test::HeadlessGame _game;
};

constexpr const char* kRaceByBalls = "[GameplayManager::goToNextPart] Executed by BallManager";
constexpr const char* kRaceByDelay =
    "[GameplayManager::innerGoToNextPart] Executed by Delay Call, BallManager waits too much!";
constexpr int kPartHeight = 16;  // an empty level part's terrain, in units

TEST(GameplayFlow, BallsAtRestEndTheRaceAtOnceThenTheCameraWaitsAndSlides) {
  FlowGame game;
  ASSERT_TRUE(game.ready());
  float startY = game.gameCamera()->transform().position().y;
  game.resetCamera();
  game.breakDoor();
  game.seconds(4.f);
  std::vector<Moment> moments = game.from("GATE_DESTROYED");
  ASSERT_EQ(game.names(moments),
            (std::vector<std::string>{"GATE_DESTROYED", "DISABLE_INPUT", "NEXT_LEVEL_PART_TRANSITION_ON", kRaceByBalls,
                                      "camera moves", "ENABLE_INPUT", "NEXT_LEVEL_PART_TRANSITION_OFF",
                                      "LEVEL_PART_COMPLETED"}));
  EXPECT_EQ(moments[2].frame, 0) << "input goes off and the transition begins with the door";
  int race = moments[3].frame;
  EXPECT_GE(race, 5) << "the settle check scans every 0.1 s and reports one scan after the first still one";
  EXPECT_LE(race, 8);
  EXPECT_NEAR(moments[4].frame - race, 2 * kSecond, 2) << "the camera waits 2 s";
  EXPECT_NEAR(moments[5].frame - race, 3 * kSecond, 2) << "and slides for 1 s";
  EXPECT_EQ(moments[7].frame, moments[5].frame) << "the part change ends in one frame";
  EXPECT_FLOAT_EQ(game.gameCamera()->transform().position().y, startY - kPartHeight);
  EXPECT_EQ(game.level()->levelIndex(), 1);
  EXPECT_EQ(game.loggedCount(kRaceByDelay), 0) << "the delayed call lost the race and did nothing";

  std::size_t before = game.timeline->moments.size();
  game.breakDoor();
  game.run(1);
  std::vector<std::string> end =
      game.names({game.timeline->moments.begin() + long(before), game.timeline->moments.end()});
  end.resize(std::min<std::size_t>(end.size(), 3));  // what the menus do next is theirs
  EXPECT_EQ(end, (std::vector<std::string>{"GATE_DESTROYED", "LEVEL_PART_COMPLETED", "LEVEL_COMPLETED"}))
      << "the last door completes the level at once";
}

TEST(GameplayFlow, ABallStillRollingLetsTheDelayedCallWin) {
  FlowGame game;
  ASSERT_TRUE(game.ready());
  game.dropRollingBall();
  game.seconds(1.f);  // well past the settle speed
  game.resetCamera();
  game.breakDoor();
  game.seconds(5.5f);
  std::vector<Moment> moments = game.from("GATE_DESTROYED");
  ASSERT_EQ(game.names(moments),
            (std::vector<std::string>{"GATE_DESTROYED", "DISABLE_INPUT", "NEXT_LEVEL_PART_TRANSITION_ON", kRaceByDelay,
                                      "camera moves", "ENABLE_INPUT", "NEXT_LEVEL_PART_TRANSITION_OFF",
                                      "LEVEL_PART_COMPLETED"}));
  EXPECT_NEAR(moments[3].frame, 2 * kSecond, 1) << "maxLevelCompleteDelay";
  EXPECT_NEAR(moments[4].frame, 4 * kSecond, 2);
  EXPECT_NEAR(moments[5].frame, 5 * kSecond, 2);
  // The race's lines quote the game's frame count: the settle check started with the door.
  std::vector<int> started = game.quotedFrames("[BallManager::C_StateCheck] Started");
  std::vector<int> timedOut = game.quotedFrames(kRaceByDelay);
  ASSERT_FALSE(started.empty());
  ASSERT_EQ(timedOut.size(), 1u);
  EXPECT_NEAR(timedOut[0] - started.back(), 2 * kSecond, 1);

  // The ball comes to rest: the race's settle check ends late and its callback finds the race run.
  int ended = game.loggedCount("[BallManager::C_StateCheck] Ended");
  game.balls()->puase();
  game.seconds(1.f);
  EXPECT_GT(game.loggedCount("[BallManager::C_StateCheck] Ended"), ended);
  EXPECT_EQ(game.loggedCount(kRaceByBalls), 0);
  EXPECT_EQ(game.from("GATE_DESTROYED").size(), moments.size()) << "nothing happens twice";
}

// The fail gate: which notices become "LEVEL_FAILED" in which state of the level.
enum class Step { BreakDoor, AllBallsConsumed, NotEnoughBall, AllItemsUsed };

struct FailCase {
  const char* name;
  int parts;
  std::vector<std::pair<Step, float>> steps;  // each step, then the seconds played after it
  std::vector<GameFailType> failures;
  bool completed;
  const char* logged;     // a line the manager writes, or null
  const char* notLogged;  // a line it must not write, or null
};

void PrintTo(const FailCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kGateLine = "[GameplayManager::failLevelIfAvailable] Frame:";

const FailCase kFailCases[] = {
    {"AllBallsConsumedFails",
     2,
     {{Step::AllBallsConsumed, 0.5f}},
     {GameFailType::AllBallsUsed},
     false,
     kGateLine,
     nullptr},
    {"NotEnoughBallFailsPastTheGate",
     2,
     {{Step::NotEnoughBall, 0.5f}},
     {GameFailType::NotEnoughBall},
     false,
     "Gail Fail Type: 'NotEnoughBall'",
     kGateLine},
    {"AllItemsUsedFailsOnceTheBallsRest",
     2,
     {{Step::AllItemsUsed, 1.5f}},
     {GameFailType::AllItemsUsed},
     false,
     "Gail Fail Type: 'AllItemsUsed'",
     nullptr},
    {"AllBallsConsumedDuringAPartChangeIsIgnored",
     2,
     {{Step::BreakDoor, 0.5f}, {Step::AllBallsConsumed, 0.5f}},
     {},
     false,
     "[GameplayManager::failLevelIfAvailable] Next Part Request already Given. IGNORED!",
     nullptr},
    {"NotEnoughBallDuringAPartChangeFails",
     2,
     {{Step::BreakDoor, 0.5f}, {Step::NotEnoughBall, 0.5f}},
     {GameFailType::NotEnoughBall},
     false,
     nullptr,
     nullptr},
    {"AllBallsConsumedAfterTheLastDoorIsSilent",
     1,
     {{Step::BreakDoor, 0.5f}, {Step::AllBallsConsumed, 0.5f}},
     {},
     true,
     nullptr,
     kGateLine},
    {"ADoorBreakingBeforeTheSecondSettleCheckKeepsTheLevel",
     2,
     {{Step::AllItemsUsed, 0.5f}, {Step::BreakDoor, 2.f}},
     {},
     false,
     nullptr,
     kGateLine},
    {"ASecondFailureChangesNothing",
     2,
     {{Step::NotEnoughBall, 0.5f}, {Step::AllBallsConsumed, 0.5f}, {Step::AllItemsUsed, 2.f}},
     {GameFailType::NotEnoughBall},
     false,
     nullptr,
     nullptr},
    {"ADoorBreakingAfterTheFailureIsIgnored",
     1,
     {{Step::NotEnoughBall, 0.5f}, {Step::BreakDoor, 0.5f}},
     {GameFailType::NotEnoughBall},
     false,
     "the level already failed. IGNORED!",
     nullptr},
};

class FailGateTest : public ::testing::TestWithParam<FailCase> {};

TEST_P(FailGateTest, ReachesItsOutcome) {
  const FailCase& c = GetParam();
  FlowGame game(c.parts);
  ASSERT_TRUE(game.ready());
  for (const auto& [step, seconds] : c.steps) {
    ASSERT_NE(game.level(), nullptr);
    switch (step) {
      case Step::BreakDoor: game.breakDoor(); break;
      case Step::AllBallsConsumed: game.raise(Events::ALL_BALLS_CONSUMED, game.balls()); break;
      case Step::NotEnoughBall: game.raise(Events::NOT_ENOUGH_BALL, game.level()->levelPart()); break;
      case Step::AllItemsUsed: game.raise(Events::ALL_ITEMS_USED, game.level()->levelPart()); break;
    }
    game.seconds(seconds);
  }
  EXPECT_EQ(game.timeline->failures, c.failures);
  EXPECT_EQ(game.count("LEVEL_COMPLETED"), c.completed ? 1 : 0);
  if (c.logged) {
    EXPECT_TRUE(game.logged(c.logged)) << c.logged;
  }
  if (c.notLogged) {
    EXPECT_FALSE(game.logged(c.notLogged)) << c.notLogged;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FailGateTest, ::testing::ValuesIn(kFailCases),
                         [](const ::testing::TestParamInfo<FailCase>& c) { return std::string(c.param.name); });

// The all-items-used rule waits for rest, 1 s more and rest again: about 1.2 s with resting balls.
TEST(GameplayFlow, AllItemsUsedFailsAfterTwoSettleChecksAndASecond) {
  FlowGame game;
  ASSERT_TRUE(game.ready());
  game.raise(Events::ALL_ITEMS_USED, game.level()->levelPart());
  game.seconds(2.f);
  std::vector<Moment> moments = game.from("ALL_ITEMS_USED");
  auto failed = std::find_if(moments.begin(), moments.end(), [](const Moment& m) { return m.what == "LEVEL_FAILED"; });
  ASSERT_NE(failed, moments.end());
  EXPECT_GE(failed->frame, 70);
  EXPECT_LE(failed->frame, 76);
}

TEST(GameplayFlow, EachPartHearsItsFirstTouchOnce) {
  FlowGame game;
  ASSERT_TRUE(game.ready());
  game.press();
  game.press();
  EXPECT_EQ(game.count("LEVEL_PART_FIRST_TOUCH_EVENT"), 1);
  game.breakDoor();
  game.run(10);
  game.press();
  EXPECT_EQ(game.count("LEVEL_PART_FIRST_TOUCH_EVENT"), 1) << "input is off during the part change";
  game.seconds(3.5f);
  ASSERT_EQ(game.count("NEXT_LEVEL_PART_TRANSITION_OFF"), 1);
  game.press();
  game.press();
  EXPECT_EQ(game.count("LEVEL_PART_FIRST_TOUCH_EVENT"), 2);
}

// The developer keys in a window: each pair reloads the game scene once, however long it is held,
// and not again while that reload runs.
struct KeyCase {
  const char* name;
  std::vector<engine::Key> keys;  // pressed in this order, a frame apart, then held
  int level;                      // the saved level afterwards
  bool reloads;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

const KeyCase kKeyCases[] = {
    {"ControlThenRightArrowAdvancesOneLevel", {engine::Key::LeftControl, engine::Key::RightArrow}, 2, true},
    {"RightArrowThenControlAdvancesOneLevel", {engine::Key::RightArrow, engine::Key::LeftControl}, 2, true},
    {"ControlWithLeftAltReloadsTheSameLevel", {engine::Key::LeftControl, engine::Key::LeftAlt}, 1, true},
    {"RightArrowAloneDoesNothing", {engine::Key::RightArrow}, 1, false},
};

class DebugKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DebugKeysTest, ReloadTheGameScene) {
  const KeyCase& c = GetParam();
  FlowGame game(1);
  ASSERT_TRUE(game.ready());
  for (engine::Key key : c.keys) {
    game.key(engine::InputEvent::keyDown(key));
    game.run(1);
  }
  game.run(30);
  auto release = [&] {
    for (engine::Key key : c.keys) game.key(engine::InputEvent::keyUp(key));
    game.run(1);
  };
  release();
  // Pressed again while the reload runs: ignored, the level does not advance behind the load.
  for (engine::Key key : c.keys) {
    game.key(engine::InputEvent::keyDown(key));
    game.run(1);
  }
  release();
  game.seconds(8.f);
  EXPECT_EQ(game.count("LEVEL_LOADED"), c.reloads ? 2 : 1);
  ASSERT_NE(game.levels(), nullptr);
  EXPECT_EQ(game.levels()->level(), c.level);
}

INSTANTIATE_TEST_SUITE_P(Keys, DebugKeysTest, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& c) { return std::string(c.param.name); });

}  // namespace
