/*
 * Turns a text of timed pointer actions into raw mouse events. The load path reads the file and
 * passes its text to parse, which cuts it into lines and has readLine fill one Action from each;
 * the first bad line ends the parse with no script. Since readLine refuses a frame lower than the
 * one before, the actions stay sorted, and eventsFor relies on that to walk them with one cursor
 * that never goes back.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>

#include "engine/services/AtomicFile.h"

namespace engine {

namespace {

// Dropping '\r' lets files with CRLF line ends parse, as parse cuts at '\n' alone.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The words are views into the caller's text, so they must not outlive it. A run of blanks
// separates like a single one.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!s.empty()) {
    std::size_t start = s.find_first_not_of(" \t");
    if (start == std::string_view::npos) break;
    s.remove_prefix(start);
    std::size_t end = s.find_first_of(" \t");
    out.push_back(s.substr(0, end));
    if (end == std::string_view::npos) break;
    s.remove_prefix(end);
  }
  return out;
}

template <class T>
bool number(std::string_view word, T& out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  // The whole word must be used up: "12px", or "1.5" read as an int, stops early and is refused.
  return ec == std::errc() && end == word.data() + word.size();
}

std::optional<InputEvent::Type> actionType(std::string_view word) {
  if (word == "down") return InputEvent::Type::MouseDown;
  if (word == "move") return InputEvent::Type::MouseMove;
  if (word == "up") return InputEvent::Type::MouseUp;
  return std::nullopt;
}

// A word of the script in quotes for an error line; a long one is cut, so a huge token cannot
// flood the log.
std::string quoted(std::string_view word) {
  constexpr std::size_t kShown = 80;
  std::string text = "'";
  text.append(word.substr(0, kShown));
  if (word.size() <= kShown) return text.append("'");
  return text.append("...' (").append(std::to_string(word.size())).append(" characters)");
}

// Why a line cannot be read, or empty when it can.
std::string readLine(std::string_view line, int lastFrame, InputScript::Action& action) {
  std::vector<std::string_view> w = words(line);
  if (w.size() != 4) return "expected '<frame> <down|move|up> <x> <y>'";
  if (!number(w[0], action.frame) || action.frame < 0) return "the frame " + quoted(w[0]) + " is not a whole number >= 0";
  if (action.frame < lastFrame) return "frame " + quoted(w[0]) + " comes before the previous line's frame";
  std::optional<InputEvent::Type> type = actionType(w[1]);
  if (!type) return "the action " + quoted(w[1]) + " is not down, move or up";
  action.type = *type;
  float x = 0.f, y = 0.f;
  // from_chars accepts "nan", which would slip through the range comparisons because they are all
  // false for it; isfinite stops it.
  if (!number(w[2], x) || !number(w[3], y) || !std::isfinite(x) || !std::isfinite(y) || x < 0.f || x > 1.f ||
      y < 0.f || y > 1.f)
    return "the position " + quoted(w[2]) + " " + quoted(w[3]) + " is not two fractions of the screen (0..1)";
  action.at = {x, y};
  return {};
}

}  // namespace

std::optional<InputScript> InputScript::parse(std::string_view text, std::string_view sourceName, std::string& error) {
  InputScript script;
  int lineNumber = 0;
  int lastFrame = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    // A last line without '\n' needs its own case: npos + 1 wraps to 0, so substr would return the
    // same text and the loop would never end.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and '#' lines are skipped, so an error names the line as an editor
    // shows it.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    Action action;
    std::string why = readLine(line, lastFrame, action);
    if (!why.empty()) {
      error = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + why;
      return std::nullopt;
    }
    lastFrame = action.frame;
    script._actions.push_back(action);
  }
  return script;
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& file, std::string& error) {
  auto text = readRegularFile(file, kMaxFileBytes);
  if (!text) {
    error = file.string() + ": " + text.error();
    return std::nullopt;
  }
  return parse(text.value(), file.string(), error);
}

std::vector<InputEvent> InputScript::eventsFor(int frame, Vector2 screenSize) {
  std::vector<InputEvent> events;
  while (_next < _actions.size() && _actions[_next].frame <= frame) {
    const Action& a = _actions[_next++];
    if (a.frame < frame) continue;  // a frame already gone by is not replayed late
    // On an 800x600 screen, (0.5, 0.25) becomes (400, 150). y stays downward here, as Input does
    // the flip.
    Vector2 pixels{a.at.x * screenSize.x, a.at.y * screenSize.y};
    if (a.type == InputEvent::Type::MouseDown) events.push_back(InputEvent::mouseDown(pixels));
    else if (a.type == InputEvent::Type::MouseUp) events.push_back(InputEvent::mouseUp(pixels));
    else events.push_back(InputEvent::mouseMove(pixels));
  }
  return events;
}

}  // namespace engine
