// Every file the game reads by name goes through the one regular-file check: a FIFO, a device or
// a folder planted in place of a picture, a sound, a font or a clip is refused with one line that
// names it, and nothing blocks.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/video/VideoClip.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Reader {
  const char* name;
  const char* fileName;
  std::function<bool(const fs::path&)> reads;  // true when the file was taken
};

struct Plant {
  const char* name;
  const char* reason;
  void (*make)(const fs::path& file);
};

}  // namespace

TEST(RegularFileReads, PlantedFifosDevicesAndFoldersAreRefusedWithOneLineAndNeverBlock) {
  const Reader readers[] = {
      {"picture", "ball.png", [](const fs::path& file) { return engine::Texture::loadPng(file) != nullptr; }},
      {"WAV sound", "Tap.wav", [](const fs::path& file) { return engine::AudioClip::fromWavFile(file) != nullptr; }},
      {"OGG sound", "Tap.ogg", [](const fs::path& file) { return engine::AudioClip::fromOggFile(file) != nullptr; }},
      {"font", "Face.ttf", [](const fs::path& file) { return engine::FontLibrary(file).available(); }},
      {"video clip", "intro.mkv", [](const fs::path& file) { return engine::VideoClip::open(file) != nullptr; }},
      {"JSON", "Level01.json", [](const fs::path& file) { return engine::readFile(file).has_value(); }},
  };
  const Plant plants[] = {
      {"FIFO", "is a FIFO, not a regular file", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"device", "is a device, not a regular file", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
      {"folder", "is a directory, not a regular file", [](const fs::path& file) { fs::create_directory(file); }},
  };
  for (const Reader& reader : readers) {
    for (const Plant& plant : plants) {
      SCOPED_TRACE(std::string(reader.name) + " as a " + plant.name);
      test::TempFolder dir;
      const fs::path file = dir / reader.fileName;
      plant.make(file);
      engine::Log::Capture log;
      auto read = std::async(std::launch::async, reader.reads, file);
      if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // A reader stuck in open() on the FIFO: a writer lets it go, so the test can end.
        ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
        ADD_FAILURE() << "the read blocked";
      }
      EXPECT_FALSE(read.get());
      ASSERT_EQ(log.lines().size(), 1u) << log.text();
      EXPECT_TRUE(log.contains(file.string())) << log.text();
      EXPECT_TRUE(log.contains(plant.reason)) << log.text();
    }
  }
}
