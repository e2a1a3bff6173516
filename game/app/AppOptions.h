#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Log.h"

namespace digfall {

// Command-line options of the digfall program.
struct AppOptions {
  // Names the data folder (<data home>/<appName>); the program sets it.
  std::string appName;
  bool headless = false;
  int frames = -1;  // run until closed
  std::string dataDir;
  std::string contentDir;
  std::string scene = "Start";
  engine::LogLevel logLevel = engine::LogLevel::Info;
  std::string screenshot;  // PNG of the last frame
  // Frame size of a headless run in pixels (--size WxH), to see the screens at other resolutions.
  int width = 1080;
  int height = 1920;
  std::string inputScript; // pointer input replayed frame by frame (engine::InputScript)
  bool console = false;    // open the log console from the start (windowed runs only)
  // Seeds the game's random generator; unset, headless runs take a fixed seed and windowed runs the clock.
  std::optional<std::uint32_t> seed;
  bool help = false;
};

// Null with `error` set for an unknown option or a bad value.
std::optional<AppOptions> parseOptions(const std::vector<std::string_view>& args, std::string& error);

extern const char* const kUsage;

}  // namespace digfall
