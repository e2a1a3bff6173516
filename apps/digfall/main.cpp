/*
 * Parses the command line, fills in the options it leaves to the program, then runs the game and
 * passes on its exit code.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "game/app/GameApp.h"

// The program's name, which also names its data folder.
constexpr const char* kAppName = "digfall";

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string error;
  auto options = digfall::parseOptions(args, error);
  if (!options) {
    std::cerr << "digfall: " << error << "\n" << digfall::kUsage;
    // 2 marks a bad command line, 1 below a game that could not start.
    return 2;
  }
  if (options->help) {
    std::cout << digfall::kUsage;
    return 0;
  }
  options->appName = kAppName;
  // Only a fallback, so a folder already set by parsing wins.
  if (options->contentDir.empty()) options->contentDir = DIGFALL_CONTENT_DIR;
  try {
    digfall::GameApp app(*options);
    return app.run();
  } catch (const digfall::CannotStart&) {
    return 1;  // the reason is logged
  }
}
