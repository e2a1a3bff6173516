// The program itself, started in processes of its own as a player's shell would start it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/AtomicFile.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// True once the condition holds, false when it still does not after the time given.
bool waitFor(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A game left running on the main menu, with no end of its own.
std::vector<std::string> endless(const fs::path& data) {
  return {"--headless", "--data-dir", data.string(), "--log-level", "none"};
}

TEST(ProgramRun, ASecondGameOnTheSameFolderEndsAtOnceAndAKilledGamesLockNeverBlocks) {
  test::TempFolder data;
  test::GameProcess first(endless(data.path()));
  ASSERT_TRUE(first.started());
  // The first game has the folder once it made its save key and its save.
  ASSERT_TRUE(waitFor([&] { return fs::exists(data / "settings.json") && fs::exists(data / "savegame.sdata"); }));
  const auto settings = engine::readFile(data / "settings.json");
  const auto files = namesIn(data.path());

  test::GameProcess second = test::GameProcess::run({"--headless", "--frames", "60", "--data-dir", data.path().string()});
  EXPECT_EQ(second.wait(), 1);
  const auto lines = linesOf(second.errors());
  ASSERT_EQ(lines.size(), 1u) << second.errors();
  EXPECT_NE(lines[0].find(data.path().string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("is used by another game"), std::string::npos) << lines[0];
  EXPECT_EQ(engine::readFile(data / "settings.json"), settings) << "the first game's save key stays";
  EXPECT_EQ(namesIn(data.path()), files);

  // As a power cut ends it: the lock file stays behind, unlocked.
  first.kill();
  ASSERT_TRUE(fs::exists(data / "running.lock"));
  test::GameProcess next =
      test::GameProcess::run({"--headless", "--frames", "60", "--data-dir", data.path().string(), "--log-level", "warning"});
  EXPECT_EQ(next.wait(), 0);
  EXPECT_EQ(next.errors(), "");
  EXPECT_EQ(engine::readFile(data / "settings.json"), settings);
}

// Two first launches at once used to make two save keys, one of which lost the save.
TEST(ProgramRun, TwoFirstLaunchesOnAnEmptyFolderLeaveOneKeyThatOpensTheSave) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    SCOPED_TRACE(attempt);
    test::TempFolder home;
    const fs::path data = home / "data";
    test::GameProcess a(endless(data));
    test::GameProcess b(endless(data));
    ASSERT_TRUE(a.started() && b.started());
    ASSERT_TRUE(waitFor([&] { return a.ended() || b.ended(); }));
    test::GameProcess& loser = a.ended() ? a : b;
    test::GameProcess& winner = a.ended() ? b : a;
    EXPECT_EQ(loser.wait(), 1);
    EXPECT_FALSE(winner.ended()) << "only one of them gives way";
    ASSERT_TRUE(waitFor([&] { return fs::exists(data / "savegame.sdata"); }));
    winner.kill();
    test::GameProcess next =
        test::GameProcess::run({"--headless", "--frames", "60", "--data-dir", data.string(), "--log-level", "warning"});
    EXPECT_EQ(next.wait(), 0);
    EXPECT_EQ(next.errors(), "") << "the key opens the save; nothing is moved aside";
  }
}

// The level applies before the first line: the sweep of killed writes' temporaries and the
// complaint about an unreadable settings.json stay quiet too.
TEST(ProgramRun, LogLevelNoneSilencesTheRunFromItsFirstLine) {
  test::TempFolder data;
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  data.write("settings.json.tmp." + std::to_string(gone) + ".0", "{}");
  data.write("settings.json", "{ not json");
  test::GameProcess game =
      test::GameProcess::run({"--headless", "--frames", "30", "--data-dir", data.path().string(), "--log-level", "none"});
  game.wait();
  EXPECT_EQ(game.errors(), "");
  EXPECT_EQ(engine::readFile(data / "settings.json"), "{ not json") << "left as it was";
}

TEST(ProgramRun, AnEmptyFolderNameIsAUsageError) {
  test::TempFolder home;
  for (const char* option : {"--data-dir", "--content-dir"}) {
    SCOPED_TRACE(option);
    test::GameProcess game = test::GameProcess::run({"--headless", "--frames", "1", option, ""});
    EXPECT_EQ(game.wait(), 2);
    EXPECT_NE(game.errors().find(std::string(option) + " takes a non-empty value"), std::string::npos) << game.errors();
  }
}

// A bad token from an input script is named in the error line, its control bytes escaped.
TEST(ProgramRun, ControlBytesFromAnInputScriptReachTheTerminalEscaped) {
  test::TempFolder data, scripts;
  const fs::path script = scripts.write("play.txt", std::string("10 down\x1b[2J\x1b]0;owned\x07 0.5 0.5\n20 up \0 0.5\n", 42));
  test::GameProcess game =
      test::GameProcess::run({"--headless", "--frames", "30", "--data-dir", data.path().string(), "--input", script.string()});
  EXPECT_EQ(game.wait(), 1);
  const std::string errors = game.errors();
  EXPECT_NE(errors.find("\\x1b[2J"), std::string::npos) << errors;
  for (char control : {'\x1b', '\x07', '\0'}) EXPECT_EQ(errors.find(control), std::string::npos) << int(control);
}

// The game's content as links to its files, but with the given files' texts in their place.
void mirrorContent(const fs::path& into, const fs::path& from, const std::map<std::string, std::string>& replaced,
                   const fs::path& relative = {}) {
  fs::create_directories(into / relative);
  for (const auto& entry : fs::directory_iterator(from / relative)) {
    const fs::path child = relative / entry.path().filename();
    const bool holdsReplaced = std::any_of(replaced.begin(), replaced.end(), [&](const auto& file) {
      return file.first.starts_with(child.string() + "/");
    });
    if (holdsReplaced) {
      mirrorContent(into, from, replaced, child);
    } else if (!replaced.contains(child.string())) {
      fs::create_symlink(entry.path(), into / child);
    }
  }
  if (!relative.empty()) return;
  for (const auto& [file, text] : replaced) {
    fs::create_directories((into / file).parent_path());
    std::ofstream(into / file, std::ios::binary) << text;
  }
}

// A scene that loads with content errors after Play ends the run with exit 1 and the lines that
// name the file, instead of leaving the player on a blank screen.
TEST(ProgramRun, BrokenContentBehindPlayEndsTheRunWithTheLinesThatNameIt) {
  const fs::path content = DIGFALL_CONTENT_DIR;
  const std::string level20 = engine::readFile(content / "data/levels/Level20.json").value();
  const std::string gameScene = engine::readFile(content / "scenes/Game Scene.json").value();
  struct Case {
    const char* name;
    std::string file;
    std::string text;
    std::string named;
  };
  const Case cases[] = {
      {"truncated level", "data/levels/Level20.json", level20.substr(0, level20.size() / 2), "data/levels/Level20.json"},
      {"empty level", "data/levels/Level03.json", "", "data/levels/Level03.json"},
      {"truncated Game Scene", "scenes/Game Scene.json", gameScene.substr(0, gameScene.size() / 2), "scenes/Game Scene.json"},
  };
  test::TempFolder scripts;
  const fs::path play = scripts.write("play.txt", "150 down 0.5 0.656\n153 up 0.5 0.656\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder mirror, data;
    mirrorContent(mirror.path(), content, {{c.file, c.text}});
    test::GameProcess game = test::GameProcess::run({"--headless", "--frames", "400", "--content-dir", mirror.path().string(),
                                                     "--data-dir", data.path().string(), "--input", play.string(),
                                                     "--log-level", "error"});
    EXPECT_EQ(game.wait(), 1);
    const std::string errors = game.errors();
    EXPECT_NE(errors.find(c.named), std::string::npos) << errors;
    EXPECT_NE(errors.find("[GameApp] the scene 'Game Scene' loaded with content errors; the run ends"), std::string::npos)
        << errors;
  }
}

// A sound or a tutorial clip that cannot be decoded costs only itself: the run goes on with a line
// naming the file.
TEST(ProgramRun, BrokenSoundsAndClipsOnlyLog) {
  const fs::path content = DIGFALL_CONTENT_DIR;
  test::TempFolder scripts, mirror, data;
  const fs::path play = scripts.write("play.txt", "150 down 0.5 0.656\n153 up 0.5 0.656\n");
  mirrorContent(mirror.path(), content, {{"audio/BallDestroy.wav", "not a wave"}, {"video/DoubleDrill.webm", "not a clip"}});
  test::GameProcess game = test::GameProcess::run({"--headless", "--frames", "400", "--content-dir", mirror.path().string(),
                                                   "--data-dir", data.path().string(), "--input", play.string(),
                                                   "--log-level", "error"});
  EXPECT_EQ(game.wait(), 0);
  const std::string errors = game.errors();
  for (const char* file : {"audio/BallDestroy.wav", "video/DoubleDrill.webm"})
    EXPECT_NE(errors.find(std::string(file) + "': "), std::string::npos) << file << "\n" << errors;
  EXPECT_EQ(errors.find("content errors"), std::string::npos) << errors;
}

}  // namespace
