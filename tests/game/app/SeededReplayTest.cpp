// A replay repeats under its seed: the same script, shake taps included (the shake pushes every
// ball a random way), gives the same level reports, log and last frame each time it is run.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/services/AtomicFile.h"
#include "engine/services/Log.h"
#include "game/app/GameApp.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"
#include "support/TempFolder.h"

namespace {

// The file's bytes; empty when it is not there.
std::string readFile(const std::filesystem::path& file) { return engine::readFile(file).value_or(std::string()); }

struct Replay {
  std::string reports;     // analytics.jsonl
  std::string log;         // the game's log, its data folder named <data>
  std::string screenshot;  // PNG bytes; empty without a renderer
};

// A level with the shake button: the drill shot of its committed script, then three taps on the
// shake button while the balls fall.
std::filesystem::path writeShakeScript(const test::TempFolder& files) {
  std::string script = readFile(DIGFALL_TEST_DATA_DIR "/levels/Level06.txt");
  for (int frame : {520, 650, 780})
    script += std::to_string(frame) + " down 0.12 0.83\n" + std::to_string(frame + 3) + " up 0.12 0.83\n";
  return files.write("shake.txt", script);
}

Replay play(const std::filesystem::path& script, std::optional<std::uint32_t> seed) {
  test::TempFolder data;
  EXPECT_TRUE(test::writeProgress(data, 6, 2));
  digfall::AppOptions options = test::HeadlessGame::options("Start", script.string(), data);
  options.frames = 900;
  options.seed = seed;
  options.screenshot = (data / "last.png").string();
  Replay run;
  {
    engine::Log::Capture capture;
    digfall::GameApp app(options);
    EXPECT_EQ(app.run(), 0);
    std::string folder = data.path().string();
    for (const engine::LogEntry& line : capture.lines()) {
      std::string text = line.text;
      for (std::size_t at; (at = text.find(folder)) != std::string::npos;) text.replace(at, folder.size(), "<data>");
      run.log += text + "\n";
    }
    if (app.renderer()) run.screenshot = readFile(options.screenshot);
  }
  run.reports = readFile(data / "analytics.jsonl");
  return run;
}

TEST(SeededReplay, TheSameSeedRepeatsARunWithShakes) {
  test::TempFolder files;
  std::filesystem::path script = writeShakeScript(files);
  // Without --seed a headless run takes the fixed one. This first run also says once per process
  // what the desktop lacks (the phone's haptics), which the later runs' logs leave out.
  Replay unseeded = play(script, std::nullopt);
  Replay first = play(script, 41);
  Replay second = play(script, 41);
  ASSERT_NE(first.reports.find("levelStart"), std::string::npos) << first.log;
  EXPECT_NE(first.log.find("seed 41"), std::string::npos) << first.log;
  EXPECT_EQ(first.reports, second.reports);
  EXPECT_EQ(first.log, second.log);
  EXPECT_TRUE(first.screenshot == second.screenshot) << "the last frames differ";

  Replay unseededAgain = play(script, std::nullopt);
  EXPECT_EQ(unseeded.reports, unseededAgain.reports);
  EXPECT_TRUE(unseeded.screenshot == unseededAgain.screenshot);
  // Another seed throws the balls elsewhere.
  if (first.screenshot.empty()) GTEST_SKIP() << "SDL's software renderer cannot be created here";
  EXPECT_FALSE(first.screenshot == play(script, 42).screenshot) << "the seed does not reach the game";
}

}  // namespace
