/*
 * Starts the real game on temporary data folders and checks what a run leaves behind: its exit
 * code, its log lines and the files it touched. Tests that read the log open a capture before the
 * game is made, because starting already logs. A run can fail in two places: the constructor
 * throws when the run cannot begin at all, and run() returns 1 when the start itself fails.
 * Environment variables belong to the whole process, so tests that set one clear it again through
 * the destructor of a small local struct.
 */
#include "game/app/GameApp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/debug/DebugGui.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/FileLock.h"
#include "engine/services/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/FontLibrary.h"
#include "tests/support/HeadlessGame.h"

TEST(GameApp, StartSceneLoadsAndRunsHeadless) {
  test::HeadlessGame game;
  ASSERT_TRUE(game.started());
  game.runFrames(30);
  // The count is exact: making and starting the game must not add frames of their own.
  EXPECT_EQ(engine::Time::frameCount(), 30);
  ASSERT_TRUE(engine::Camera::main());
  // The start scene stays loaded beside the scene its scene manager switched to.
  EXPECT_NE(game.runtime().findScene("Start"), nullptr);
  EXPECT_EQ(game.runtime().activeScene()->name(), "Main Scene");
  EXPECT_EQ(engine::DebugGui::current(), nullptr) << "headless runs have no debug GUI";
}

TEST(GameApp, MissingStartSceneFailsCleanly) {
  engine::Log::Capture capture;
  test::HeadlessGame game("No Such Scene");
  EXPECT_FALSE(game.started());
  EXPECT_TRUE(capture.contains("could not be loaded"));
}

TEST(GameApp, AStartSceneWithContentErrorsEndsTheRunWithAnError) {
  test::TempFolder content, data;
  // The JSON itself is well formed and only the component type is unknown, so the failure comes
  // from building the scene, not from parsing it.
  content.write("scenes/Broken.json", R"({"name": "Broken", "objects": [{"name": "Root", "components": [{"type": "Nope"}]}]})");
  digfall::AppOptions options;
  options.headless = true;
  options.scene = "Broken";
  // Bounds the run, so the test would still end if the broken scene were accepted.
  options.frames = 1;
  options.contentDir = content.path().string();
  options.dataDir = data.path().string();
  engine::Log::Capture capture;
  digfall::GameApp app(options);
  EXPECT_EQ(app.run(), 1);
  EXPECT_TRUE(capture.contains("[GameApp::start] the start scene 'Broken' could not be loaded")) << capture.text();
}

// A run that cannot begin ends in the constructor with one line, before it reads or writes
// anything in the data folder: no settings.json, no save key. The tests run on SDL's dummy
// video driver, as a desktop without a display falls back to its off-screen one.
TEST(GameApp, ARunThatCannotBeginEndsWithOneLineAndLeavesTheDataFolderAlone) {
  // Each text in says must occur somewhere in the single line that is logged.
  struct Case {
    const char* name;
    bool headless;
    bool folderInUse;
    std::vector<std::string> says;
  };
  // The second case is headless, so a missing display cannot be what stops it and only the lock
  // remains.
  const Case cases[] = {
      {"windowed without a display", false, false, {"no display", "--headless"}},
      {"data folder of another game", true, true, {"is used by another game"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder home;
    // Names a folder that does not exist yet. That lets the display case check that the data
    // folder was not even created.
    const std::filesystem::path data = home / "data";
    // Declared outside the if so that the lock is still held while the app is constructed; it is
    // released at the end of each pass.
    std::optional<engine::FileLock> otherGame;
    if (c.folderInUse) {
      // The lock file lies inside the data folder, so the folder has to be there first. Creating
      // it in the other case would spoil the check that it stays absent.
      std::filesystem::create_directory(data);
      otherGame.emplace(data / "running.lock");
      ASSERT_EQ(otherGame->state(), engine::FileLock::State::Held);
    }
    digfall::AppOptions options = test::HeadlessGame::options("Start", {}, home);
    options.dataDir = data.string();
    options.headless = c.headless;
    options.frames = 5;
    engine::Log::Capture capture;
    EXPECT_THROW(digfall::GameApp app(options), digfall::CannotStart);
    std::vector<engine::LogEntry> errors;
    // Warnings count here as well as errors: everything above plain information must come to
    // exactly one line.
    for (const engine::LogEntry& line : capture.lines())
      if (line.level != engine::LogLevel::Info) errors.push_back(line);
    ASSERT_EQ(errors.size(), 1u) << capture.text();
    for (const std::string& part : c.says) EXPECT_NE(errors[0].text.find(part), std::string::npos) << errors[0].text;
    if (c.folderInUse) {
      EXPECT_NE(errors[0].text.find(data.string()), std::string::npos) << errors[0].text;
      EXPECT_FALSE(std::filesystem::exists(data / "settings.json"));
    } else {
      EXPECT_FALSE(std::filesystem::exists(data));
    }
  }
}

// Only a regular file of sane size is an input script: anything else ends the run at once with
// one error line, before it could block on a FIFO or read a device without end.
TEST(GameApp, AnInputScriptThatIsNotARegularFileEndsTheRunWithOneLine) {
  // make puts the wrong kind of thing at the script path, and reason is the end of the line the
  // run must log for it.
  struct Case {
    const char* name;
    const char* reason;
    void (*make)(const std::filesystem::path& file);
  };
  const Case cases[] = {
      {"directory", "is a directory, not a regular file",
       [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
      {"FIFO", "is a FIFO, not a regular file", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"oversized file", "is larger than 64 MiB",
       [](const std::filesystem::path& file) {
         // resize_file works only on an existing file, so one byte is written first. The new size
         // is one byte over the limit, the smallest that must be refused.
         std::ofstream(file).put('1');
         std::filesystem::resize_file(file, engine::InputScript::kMaxFileBytes + 1);  // sparse: costs no disk
       }},
      {"device", "is a device, not a regular file",
       [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder data, scripts;
    const std::filesystem::path script = scripts / "play.txt";
    c.make(script);
    digfall::AppOptions options = test::HeadlessGame::options("Start", script.string(), data);
    options.frames = 1;
    engine::Log::Capture capture;
    // Construction succeeds here, as the script is looked at only in run(), which reports the
    // failure by its exit code.
    digfall::GameApp app(options);
    EXPECT_EQ(app.run(), 1);
    std::vector<std::string> errors;
    // Only errors are counted, so a warning from the rest of the start does not matter here.
    for (const engine::LogEntry& line : capture.lines())
      if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 1u) << capture.text();
    EXPECT_EQ(errors[0], "[GameApp::start] input script " + script.string() + ": " + c.reason);
  }
}

// The screenshot goes only to a new or a regular file: a FIFO, a device node, a folder or a link
// planted at its name is left as it was, and the run ends at once with one line.
TEST(GameApp, AScreenshotNeverReplacesAnythingButARegularFile) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    const char* reason;  // empty: the PNG is written
    // Returns false when the system does not let the test make such a file; the case is then
    // skipped.
    bool (*plant)(const fs::path& file, const fs::path& elsewhere);
  };
  const Case cases[] = {
      {"new file", "", [](const fs::path&, const fs::path&) { return true; }},
      {"regular file", "", [](const fs::path& file, const fs::path&) { return bool(std::ofstream(file) << "old"); }},
      {"FIFO", "is a FIFO, not a regular file", [](const fs::path& file, const fs::path&) { return ::mkfifo(file.c_str(), 0600) == 0; }},
      {"device node", "is a device, not a regular file",
       [](const fs::path& file, const fs::path&) { return ::mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
      {"folder", "is a directory, not a regular file", [](const fs::path& file, const fs::path&) { return fs::create_directory(file); }},
      {"link to a file", "is a link",
       [](const fs::path& file, const fs::path& elsewhere) {
         // The known text shows afterwards whether anything was written through the link.
         std::ofstream(elsewhere) << "outside";
         fs::create_symlink(elsewhere, file);
         return true;
       }},
      {"dangling link", "is a link",
       [](const fs::path& file, const fs::path& elsewhere) {
         // The target is not created, so a write that followed the link would make it appear.
         fs::create_symlink(elsewhere, file);
         return true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder data, shots;
    const fs::path shot = shots / "shot.png";
    const fs::path elsewhere = shots / "elsewhere.txt";
    // Making a device node usually takes root rights, so a refusal is no failure of the game.
    if (!c.plant(shot, elsewhere)) {
      std::cout << "skipped: cannot make a " << c.name << " here\n";
      continue;
    }
    // symlink_status looks at the link itself, where status would report the file behind it. The
    // same call after the run shows whether the link was replaced.
    const fs::file_type planted = fs::symlink_status(shot).type();
    digfall::AppOptions options = test::HeadlessGame::options("Start", {}, data);
    options.frames = 2;
    options.screenshot = shot.string();
    engine::Log::Capture capture;
    int code = 0;
    {
      // The block ends the app before the picture is read back and the folder is inspected.
      digfall::GameApp app(options);
      code = app.run();
      // Applies only to the two cases that expect a picture. The refusals are checked even without
      // a renderer, since they happen at the start.
      if (!*c.reason && !app.renderer()) continue;  // no software renderer here: nothing to write
    }
    std::vector<std::string> errors;
    for (const engine::LogEntry& line : capture.lines())
      if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    // An empty reason begins with its terminating zero, which marks the cases that must succeed.
    if (!*c.reason) {
      EXPECT_EQ(code, 0) << capture.text();
      // These four bytes open every PNG file, so the old text of the regular file has really been
      // replaced. The escape ends before the P, which is not a hex digit. A missing file reads as
      // empty and fails the comparison.
      EXPECT_EQ(engine::readFile(shot).value_or("").substr(0, 4), "\x89PNG");
      continue;
    }
    EXPECT_EQ(code, 1);
    ASSERT_EQ(errors.size(), 1u) << capture.text();
    EXPECT_EQ(errors[0], "[GameApp::start] the screenshot cannot be written to " + shot.string() + ": it " + c.reason);
    EXPECT_EQ(fs::symlink_status(shot).type(), planted) << "left as it was";
    // For the link to a file this proves the target unchanged. For the dangling link the target
    // should not exist; had the run created it, its content would not match.
    if (fs::exists(elsewhere)) {
      EXPECT_EQ(engine::readFile(elsewhere), "outside");
    }
  }
}

TEST(GameApp, HeadlessFramesUseAFixedDelta) {
  test::HeadlessGame game;
  ASSERT_TRUE(game.started());
  game.runFrames(60);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.f / 60.f) << "however long the frames took";
  // 60 frames of 1/60 s make one second, with a small tolerance for the rounding of the repeated
  // sum.
  EXPECT_NEAR(engine::Time::unscaledTime(), 1.f, 1e-4f);
}

TEST(GameApp, SecretsNeverReachTheLog) {
  const std::string passPhrase = "pass-phrase-under-test";
  const std::string token = "backend-token-under-test";
  // Both variables are set before the game is made, so it can read them while starting. The last
  // argument replaces a value that the environment already has.
  setenv("DIGFALL_CIPHER_PASSPHRASE", passPhrase.c_str(), 1);
  setenv("DIGFALL_BACKEND_TOKEN", token.c_str(), 1);
  // Its destructor runs even when a failed ASSERT leaves the test early, so later tests do not
  // inherit the variables.
  struct Unset {
    ~Unset() {
      unsetenv("DIGFALL_CIPHER_PASSPHRASE");
      unsetenv("DIGFALL_BACKEND_TOKEN");
    }
  } unset;
  engine::Log::Capture capture;
  {
    test::HeadlessGame game;
    ASSERT_TRUE(game.started());
    game.runFrames(120);
    // Reads the same folder the game is using, and does so inside the block because the game
    // object provides that folder. The key is made during the run, so the test has to look it up
    // before it can search the log for it.
    engine::Settings settings(engine::DataFolder(game.dataFolder().path()));
    std::optional<std::string> saveKey = settings.get(engine::Settings::kSaveKey);
    ASSERT_TRUE(saveKey && !saveKey->empty()) << "the first run makes a save key";
    EXPECT_EQ(capture.text().find(*saveKey), std::string::npos);
  }
  // An empty log would pass the searches below without proving anything.
  EXPECT_FALSE(capture.lines().empty());
  for (const std::string& secret : {passPhrase, token}) EXPECT_EQ(capture.text().find(secret), std::string::npos) << secret;
}

TEST(GameApp, LabelsUseTheFontPathSetting) {
  setenv("DIGFALL_FONT_PATH", "/no/such/face.ttf", 1);
  struct Unset {
    ~Unset() { unsetenv("DIGFALL_FONT_PATH"); }
  } unset;
  engine::Log::Capture capture;
  test::HeadlessGame game;
  ASSERT_TRUE(game.started());
  // A font that cannot be opened does not stop the game: it has started all the same, and only the
  // library reports that it has no font.
  EXPECT_FALSE(engine::FontLibrary::current().available());
  EXPECT_TRUE(capture.contains("[FontLibrary] Cannot open font '/no/such/face.ttf'")) << capture.text();
}

TEST(GameApp, ARunNeverWritesBackToContent) {
  // Maps each path to its content, so a changed file makes two snapshots differ, and so does an
  // added or a removed one.
  auto snapshot = [] {
    std::map<std::string, std::optional<std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DIGFALL_CONTENT_DIR "/data"))
      if (entry.is_regular_file()) files[entry.path().string()] = engine::readFile(entry.path());
    return files;
  };
  const auto before = snapshot();
  // Two empty snapshots would be equal, and the test would pass without comparing a single file.
  ASSERT_FALSE(before.empty());
  {
    // Lives in a block of its own so that it is destroyed before the second snapshot, which then
    // also covers writes made on shutdown.
    test::HeadlessGame game;
    ASSERT_TRUE(game.started());
    game.runFrames(120);
  }
  // Comparing inside EXPECT_TRUE keeps a failure from printing the full content of every file.
  EXPECT_TRUE(snapshot() == before) << "data assets changed at run time stay in memory";
}
