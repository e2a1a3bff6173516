/*
 * Turns the argument list into an AppOptions, left to right, stopping at the first argument it
 * cannot accept with error set and no options returned. An option that takes a value fetches it
 * through one lambda, which also moves the loop index on, and then checks it. Repeated options
 * overwrite, so the last one wins. --help only sets its flag: parsing goes on, and a later bad
 * argument still fails.
 */
#include "game/app/AppOptions.h"

#include <charconv>

namespace digfall {

// Written by hand, apart from the parser: a new option or a changed default in AppOptions needs
// its line here too.
const char* const kUsage =
    "usage: digfall [options]\n"
    "  --headless          run without a window (fixed 1/60 s frames)\n"
    "  --frames N          run N frames, then quit\n"
    "  --data-dir DIR      where saves and settings live (default $XDG_DATA_HOME/digfall)\n"
    "  --content-dir DIR   the game's content folder\n"
    "  --scene NAME        the scene to start with (default Start)\n"
    "  --log-level LEVEL   info, warning, error or none\n"
    "  --screenshot FILE   write the last frame as a PNG\n"
    "  --size WxH          frame size of a headless run (default 1080x1920)\n"
    "  --input FILE        replay pointer input: lines of '<frame> <down|move|up> <x> <y>'\n"
    "  --console           open the log console from the start (windowed; ` toggles it)\n"
    "  --seed N            seed of every random draw (default: fixed headless, the clock windowed)\n";

namespace {

// A whole number of the type's range taking all of text.
template <class T>
bool wholeNumber(std::string_view text, T& value) {
  // from_chars skips no spaces and takes no plus sign; "12x" parses as 12 but stops at the x,
  // which the end check refuses. Overflow sets ec.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// A whole number from 1 to 16384 taking all of text.
bool parseSide(std::string_view text, int& side) { return wholeNumber(text, side) && side >= 1 && side <= 16384; }

}  // namespace

std::optional<AppOptions> parseOptions(const std::vector<std::string_view>& args, std::string& error) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= args.size()) {
        error = std::string(arg) + " needs a value";
        return std::nullopt;
      }
      // The step makes the loop's own ++i land after the value. Whatever follows the option is
      // taken, even text starting with dashes.
      return args[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--console") {
      options.console = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--frames") {
      auto v = value();
      if (!v) return std::nullopt;
      int n = 0;
      // A negative count is refused, which leaves -1 to mean no limit.
      if (!wholeNumber(*v, n) || n < 0) {
        error = "--frames takes a whole number of 0 or more";
        return std::nullopt;
      }
      options.frames = n;
    } else if (arg == "--data-dir" || arg == "--content-dir" || arg == "--scene" || arg == "--screenshot" ||
               arg == "--input") {
      auto v = value();
      if (!v) return std::nullopt;
      // An empty folder name would quietly mean the default one: the user's own profile.
      if (v->empty()) {
        error = std::string(arg) + " takes a non-empty value";
        return std::nullopt;
      }
      // The screenshot is the fall-through: an option added to the condition above but not here
      // would overwrite it.
      std::string& target = arg == "--data-dir"      ? options.dataDir
                            : arg == "--content-dir" ? options.contentDir
                            : arg == "--scene"       ? options.scene
                            : arg == "--input"       ? options.inputScript
                                                     : options.screenshot;
      target = std::string(*v);
    } else if (arg == "--seed") {
      auto v = value();
      if (!v) return std::nullopt;
      std::uint32_t seed = 0;
      if (!wholeNumber(*v, seed)) {
        error = "--seed takes a whole number from 0 to 4294967295";
        return std::nullopt;
      }
      // Held in an optional, so a seed of 0 differs from none given.
      options.seed = seed;
    } else if (arg == "--size") {
      auto v = value();
      if (!v) return std::nullopt;
      std::size_t x = v->find('x');
      // "540x960" splits at index 3 into 540 and 960; "1x2x3" leaves "2x3", which is no whole
      // number. The npos test comes first because npos + 1 wraps to 0.
      if (x == std::string_view::npos || !parseSide(v->substr(0, x), options.width) ||
          !parseSide(v->substr(x + 1), options.height)) {
        error = "--size takes WIDTHxHEIGHT in pixels, for example 540x960";
        return std::nullopt;
      }
    } else if (arg == "--log-level") {
      auto v = value();
      if (!v) return std::nullopt;
      auto level = engine::parseLogLevel(*v);
      if (!level) {
        error = "--log-level takes info, warning, error or none";
        return std::nullopt;
      }
      options.logLevel = *level;
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace digfall
