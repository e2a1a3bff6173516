#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "engine/platform/Letterbox.h"
#include "framework/events/Dispatcher.h"
#include "game/events/Events.h"
#include "game/level/GameFailType.h"
#include "game/level/Gate.h"
#include "game/level/Level.h"
#include "game/level/LevelPart.h"
#include "game/ui/CancelUI.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"
#include "support/WindowShapes.h"
#include "support/ScriptProgress.h"

namespace {

// Every script in tests/data/levels plays one level from the main menu like a player would and
// expects its outcome. Header lines:
//   # progress level=<N> tutorialIndex=<T>     the saved progress the run starts from
//   # expect complete | # expect fail <GameFailType name>
struct LevelScript {
  std::filesystem::path file;
  test::ScriptProgress progress;
  std::string expect = "complete";
  int lastFrame = 0;
};

// Test names show the script file, not the record's bytes.
void PrintTo(const LevelScript& script, std::ostream* out) { *out << script.file.filename().string(); }

// A file that cannot be opened gives an empty string, which then reads as a script without a
// header.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

LevelScript readHeader(const std::filesystem::path& file) {
  LevelScript script;
  script.file = file;
  std::string text = readFile(file);
  script.progress = test::scriptProgress(text);
  std::smatch m;
  if (std::regex_search(text, m, std::regex(R"(# expect (complete|fail \w+))"))) script.expect = m[1];
  std::string error;
  if (auto parsed = engine::InputScript::parse(text, file.string(), error); parsed && !parsed->actions().empty())
    script.lastFrame = parsed->actions().back().frame;
  return script;
}

std::vector<LevelScript> allScripts() {
  std::vector<LevelScript> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(DIGFALL_TEST_DATA_DIR "/levels"))
    if (entry.path().extension() == ".txt") scripts.push_back(readHeader(entry.path()));
  // A directory iterator gives its entries in no fixed order, so sorting keeps the order of the
  // tests the same on every machine.
  std::sort(scripts.begin(), scripts.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
  return scripts;
}

using test::writeProgress;

std::vector<std::string> outcomes;
void onCompleted(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { outcomes.push_back("complete"); }
void onFailed(engine::Object*, Vorn::Event<GameFailType>& event) {
  outcomes.push_back("fail " + std::string(gameFailTypeName(event.data())));
}

// A rectangle on the screen, in pixels from the bottom left.
struct ScreenBox {
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
  void add(float x, float y) {
    left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
  }
  bool overlaps(const ScreenBox& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// While a tool is held the cancel button shows at the bottom of the screen: it must leave the
// door's number of the part being played readable. Empty when no tool is held; else what covers what.
std::string cancelButtonCoversTheDoorsNumber(engine::SceneRuntime& runtime) {
  VornCore::CancelUI* cancel = runtime.findObjectOfType<VornCore::CancelUI>();
  Level* level = runtime.findObjectOfType<Level>();
  if (!cancel || !level || !level->levelPart()) return {};
  auto* image = cancel->gameObject().getComponent<engine::Image>();
  if (!image || !image->enabled()) return {};
  engine::Transform* label = level->levelPart()->transform().find("Gate/Door/HealthCanvas/Health");
  auto* labelRect = label ? dynamic_cast<engine::RectTransform*>(label) : nullptr;
  auto* zoneRect = dynamic_cast<engine::RectTransform*>(&cancel->transform());
  if (!labelRect || !zoneRect) return {};
  // Both are screen labels: their corners are screen pixels.
  ScreenBox zone, number;
  for (engine::Vector3 corner : zoneRect->worldCorners()) zone.add(corner.x, corner.y);
  for (engine::Vector3 corner : labelRect->worldCorners()) number.add(corner.x, corner.y);
  const float width = float(engine::Screen::width()), height = float(engine::Screen::height());
  if (!zone.overlaps(number)) return {};
  std::ostringstream out;
  out << "the cancel button (" << zone.left << ".." << zone.right << ", " << zone.bottom << ".." << zone.top
      << ") covers the door's number (" << number.left << ".." << number.right << ", " << number.bottom << ".."
      << number.top << ") of a " << width << " x " << height << " screen";
  return out.str();
}

// Plays script (from file, its fractions of the whole window) in a headless window of the given
// size; the first outcome, or empty when none came within a minute of play after its last touch.
std::string playToOutcome(const LevelScript& script, const std::filesystem::path& file,
                          engine::ScreenSize window = engine::Window::kReferenceSize) {
  outcomes.clear();
  test::HeadlessGame game("Start", file.string(), [&](const test::TempFolder& data) {
    EXPECT_TRUE(writeProgress(data, script.progress.level, script.progress.tutorialIndex));
  }, window);
  EXPECT_TRUE(game.started());
  if (!game.started()) return {};
  bool listening = false;
  bool coverReported = false;
  for (int frame = 0; frame < script.lastFrame + 3600 && outcomes.empty(); ++frame) {
    game.runFrames(1);
    if (std::string covered = cancelButtonCoversTheDoorsNumber(game.runtime()); !covered.empty() && !coverReported) {
      ADD_FAILURE() << file.filename() << " frame " << frame << ": " << covered;
      coverReported = true;
    }
    if (!listening && Vorn::Dispatcher::instance()) {
      Vorn::Dispatcher::instance()->add<Vorn::ObjectPayload>(Events::LEVEL_COMPLETED.name,
                                                             Vorn::EventHandler<Vorn::ObjectPayload>(&onCompleted));
      Vorn::Dispatcher::instance()->add<GameFailType>(Events::LEVEL_FAILED.name,
                                                      Vorn::EventHandler<GameFailType>(&onFailed));
      listening = true;
    }
  }
  return outcomes.empty() ? std::string() : outcomes.front();
}

class LevelScriptsTest : public ::testing::TestWithParam<LevelScript> {};

TEST_P(LevelScriptsTest, PlaysToItsOutcome) {
  const LevelScript& script = GetParam();
  const std::string outcome = playToOutcome(script, script.file);
  ASSERT_FALSE(outcome.empty()) << script.file << ": the level neither completed nor failed";
  EXPECT_EQ(outcome, script.expect) << script.file;
}

// At every window shape level 1 plays like the phone: a window wider than the game's portrait
// shape plays it in a centred column of its full height, and the script's touches, moved into
// that column, still win it.
TEST(LetterboxedLevel, LevelOnesScriptWinsInTheGamesAreaOfEveryWindowShape) {
  const LevelScript script = readHeader(DIGFALL_TEST_DATA_DIR "/levels/Level01.txt");
  for (engine::ScreenSize window : test::kWindowShapes) {
    SCOPED_TRACE(test::shapeName(window));
    const engine::ScreenRect area = engine::Letterbox::area(window, engine::Window::kReferenceSize);
    test::TempFolder folder;
    std::ofstream mapped(folder.path() / "script.txt");
    std::istringstream lines(readFile(script.file));
    const std::regex action(R"((\d+) (down|move|up) ([\d.]+) ([\d.]+))");
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (!std::regex_match(line, m, action)) {
        mapped << line << "\n";
        continue;
      }
      const float x = (float(area.x) + std::stof(m[3]) * float(area.width)) / float(window.width);
      mapped << m[1] << " " << m[2] << " " << x << " " << m[4] << "\n";
    }
    mapped.close();
    EXPECT_EQ(playToOutcome(script, folder.path() / "script.txt", window), "complete");
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScriptsTest, ::testing::ValuesIn(allScripts()),
                         [](const ::testing::TestParamInfo<LevelScript>& script) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "part-2" becomes "part_2". Names must also be unique, so
                           // two script files must not differ in punctuation alone.
                           std::string name = script.param.file.stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The road of a two-part level on the fixed headless clock: each notice of the part change in its
// order, the camera's 2 s wait and 1 s slide inside the transition, then the level's end.
std::vector<std::pair<std::string, int>> flow;
int flowFrame = 0;
// The event key is a template argument, so each key gets its own plain function with the signature
// a handler needs, and that function still knows which name to record.
template <const auto& Key>
void record(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  flow.emplace_back(std::string(Key.name), flowFrame);
}
// This event carries a gate and not the common payload, so it needs a handler of its own type.
void recordGate(engine::Object*, Vorn::Event<engine::Ref<VornCore::Gate>>&) { flow.emplace_back("GATE_DESTROYED", flowFrame); }

TEST(LevelFlow, APartChangeAndTheLevelEndComeInOrder) {
  LevelScript script = readHeader(DIGFALL_TEST_DATA_DIR "/levels/Level08.txt");
  flow.clear();
  test::HeadlessGame game("Start", script.file.string(), [&](const test::TempFolder& data) {
    ASSERT_TRUE(writeProgress(data, script.progress.level, script.progress.tutorialIndex));
  });
  ASSERT_TRUE(game.started());
  Vorn::Dispatcher* dispatcher = Vorn::Dispatcher::instance();
  ASSERT_NE(dispatcher, nullptr);
  using Handler = Vorn::EventHandler<Vorn::ObjectPayload>;
  dispatcher->add<Vorn::ObjectPayload>(Events::ENABLE_INPUT.name, Handler(&record<Events::ENABLE_INPUT>));
  dispatcher->add<Vorn::ObjectPayload>(Events::DISABLE_INPUT.name, Handler(&record<Events::DISABLE_INPUT>));
  dispatcher->add<Vorn::ObjectPayload>(Events::NEXT_LEVEL_PART_TRANSITION_ON.name,
                                       Handler(&record<Events::NEXT_LEVEL_PART_TRANSITION_ON>));
  dispatcher->add<Vorn::ObjectPayload>(Events::NEXT_LEVEL_PART_TRANSITION_OFF.name,
                                       Handler(&record<Events::NEXT_LEVEL_PART_TRANSITION_OFF>));
  dispatcher->add<Vorn::ObjectPayload>(Events::LEVEL_PART_COMPLETED.name, Handler(&record<Events::LEVEL_PART_COMPLETED>));
  dispatcher->add<Vorn::ObjectPayload>(Events::LEVEL_COMPLETED.name, Handler(&record<Events::LEVEL_COMPLETED>));
  dispatcher->add<engine::Ref<VornCore::Gate>>(Events::GATE_DESTROYED.name,
                                               Vorn::EventHandler<engine::Ref<VornCore::Gate>>(&recordGate));
  for (flowFrame = 0; flowFrame < script.lastFrame + 3600; ++flowFrame) {
    game.runFrames(1);
    if (!flow.empty() && flow.back().first == "LEVEL_COMPLETED") break;
  }
  std::vector<std::string> names;
  for (const auto& [name, frame] : flow) {
    names.push_back(name);
    if (name == "LEVEL_COMPLETED") break;  // what the menus do next is theirs
  }
  const std::vector<std::string> expected = {
      "ENABLE_INPUT",  "GATE_DESTROYED",  "DISABLE_INPUT",        "NEXT_LEVEL_PART_TRANSITION_ON",
      "ENABLE_INPUT",  "NEXT_LEVEL_PART_TRANSITION_OFF", "LEVEL_PART_COMPLETED", "GATE_DESTROYED",
      "LEVEL_PART_COMPLETED", "LEVEL_COMPLETED"};
  ASSERT_EQ(names, expected);
  int transition = flow[5].second - flow[3].second;
  EXPECT_GE(transition, 180) << "the camera waits 2 s and slides for 1 s";
  EXPECT_LE(transition, 300) << "the balls' settle race ends within 2 s";
}

}  // namespace
