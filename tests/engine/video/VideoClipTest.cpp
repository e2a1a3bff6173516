/*
 * Opens video files three ways and checks what comes back: directly by file path, by a path within
 * a content folder, and through a cache. Real clips are first encoded into a temporary folder, and
 * a test is skipped with the reason when that fails. Failures are judged by both the result and
 * the captured log, which must hold a single line. Opening directly gives null for an unreadable
 * file, while the cache gives a clip of size 0 for one that exists but cannot be decoded.
 */
#include "engine/video/VideoClip.h"

#include "engine/video/VideoClipCache.h"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "TestClip.h"
#include "engine/services/Log.h"
#include "support/TempFolder.h"

namespace {

constexpr test::Rgb kRed{255, 0, 0};
constexpr test::Rgb kGreen{0, 255, 0};
constexpr test::Rgb kBlue{0, 0, 255};

TEST(VideoClipTest, ReadsSizeRateAndLengthFromTheFile) {
  test::TempFolder folder;
  const auto file = folder / "video/Drill.mkv";
  const test::Rgb colours[] = {kRed, kGreen, kBlue, kRed, kGreen};
  if (const std::string why = test::writeSolidClip(file, colours, 10); !why.empty()) GTEST_SKIP() << why;

  for (const auto& clip : {engine::VideoClip::open(file), engine::VideoClip::load(folder.path(), "video/Drill.mkv")}) {
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Drill");
    EXPECT_EQ(clip->width(), test::kClipSize);
    EXPECT_EQ(clip->height(), test::kClipSize);
    EXPECT_NEAR(clip->frameRate(), 10.0, 1e-6);
    // Five frames at 10 a second last 0.5 s. The margin lets the stored length be off by about a
    // hundredth of a second, but not by a whole frame of 0.1 s.
    EXPECT_NEAR(clip->length(), 0.5, 0.011);
  }
}

TEST(VideoClipTest, UnreadableFilesGiveNullAndOneLogLine) {
  test::TempFolder folder;
  folder.write("empty.mkv", "");
  folder.write("text.mkv", "this is not a video file at all, just words");
  const test::Rgb colours[] = {kRed, kGreen};
  if (const std::string why = test::writeSolidClip(folder / "cut.mkv", colours, 10); !why.empty()) GTEST_SKIP() << why;
  std::filesystem::resize_file(folder / "cut.mkv", 24);  // the header breaks off
  std::filesystem::create_directories(folder / "folder.mkv");
  for (const char* name : {"missing.mkv", "empty.mkv", "text.mkv", "folder.mkv", "cut.mkv"}) {
    SCOPED_TRACE(name);
    engine::Log::Capture log;
    EXPECT_EQ(engine::VideoClip::open(folder / name), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("[VideoClip] cannot read")) << log.text();
    EXPECT_TRUE(log.contains(name)) << log.text();
  }
}

TEST(VideoClipTest, ContentPathsStayInsideTheContentFolder) {
  test::TempFolder folder;
  for (const char* path : {"../outside.mkv", "video/../../outside.mkv", "/etc/passwd", ""}) {
    SCOPED_TRACE(path);
    engine::Log::Capture log;
    EXPECT_EQ(engine::VideoClip::load(folder.path(), path), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("[VideoClip] refused content path")) << log.text();
  }
}

TEST(VideoClipTest, TheCacheOpensEachPathOnceAndLogsAFailureOnce) {
  test::TempFolder folder;
  const test::Rgb colours[] = {kRed};
  if (const std::string why = test::writeSolidClip(folder / "video/One.mkv", colours, 10); !why.empty()) {
    GTEST_SKIP() << why;
  }
  engine::VideoClipCache cache(folder.path());
  engine::VideoClip* clip = cache.load("video/One.mkv");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(cache.load("video/One.mkv"), clip);

  // Capture starts after the good clip is loaded, so the one line can come from the missing file
  // alone; the second load must repeat the null without logging again.
  engine::Log::Capture log;
  EXPECT_EQ(cache.load("video/Missing.mkv"), nullptr);
  EXPECT_EQ(cache.load("video/Missing.mkv"), nullptr);
  EXPECT_EQ(log.lines().size(), 1u) << log.text();
}

TEST(VideoClipTest, AnUnreadableFileIsAClipWithoutPicturesSoItsLevelStillLoads) {
  test::TempFolder folder;
  std::filesystem::create_directories(folder / "video");
  std::ofstream(folder / "video/Junk.webm") << "not a clip";
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
  // plain open would hang the test.
  ASSERT_EQ(::mkfifo((folder / "video/Pipe.webm").c_str(), 0600), 0);
  engine::VideoClipCache cache(folder.path());
  for (const char* path : {"video/Junk.webm", "video/Pipe.webm"}) {
    SCOPED_TRACE(path);
    engine::Log::Capture log;
    engine::VideoClip* clip = cache.load(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->width(), 0);
    EXPECT_EQ(clip->height(), 0);
    // The clip without pictures is cached too: the second load gives the same pointer and adds no
    // line.
    EXPECT_EQ(cache.load(path), clip);
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_TRUE(log.contains("[VideoClip] cannot read")) << log.text();
  }
}

}  // namespace
