/*
 * Reads a text file into an asset named after the file without its extension, and checks that a
 * missing file, a FIFO or a device gives null with one log line naming the path and the reason.
 */
#include "framework/localization/TextAsset.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/services/Log.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

TEST(TextAsset, ReadsARegularFileAndRefusesAnythingElseWithoutBlocking) {
  struct Case {
    const char* name;
    const char* reason;  // empty: read
    // Prepares the entry in a fresh folder for its case; an ASSERT inside one of these leaves the
    // lambda, not the test.
    void (*make)(const test::TempFolder& dir, const fs::path& file);
  };
  // A plain open would block on the FIFO, which has no writer, and reading /dev/zero has no end.
  // The device is reached through a link, so the type judged is that of the link's target.
  const Case cases[] = {
      {"file", "", [](const test::TempFolder& dir, const fs::path&) { dir.write("English.txt", "Play\nQuit"); }},
      {"missing", "cannot be opened", [](const test::TempFolder&, const fs::path&) {}},
      {"FIFO", "is a FIFO, not a regular file", [](const test::TempFolder&, const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"device", "is a device, not a regular file", [](const test::TempFolder&, const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder dir;
    const fs::path file = dir / "English.txt";
    c.make(dir, file);
    engine::Log::Capture log;
    auto asset = Vorn::TextAsset::fromFile(file);
    if (!*c.reason) {
      ASSERT_TRUE(asset);
      EXPECT_EQ(asset->text, "Play\nQuit");
      EXPECT_EQ(asset->name(), "English");
      continue;
    }
    EXPECT_FALSE(asset);
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_TRUE(log.contains(file.string())) << log.text();
    EXPECT_TRUE(log.contains(c.reason)) << log.text();
  }
}
