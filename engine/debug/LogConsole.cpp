/*
 * Shows a filtered copy of the log in a Dear ImGui window. Each draw fetches the entries afresh
 * through visibleLines, and the only state kept between frames is the visibility, the filter text
 * and the sequence number of the last line shown. The filter buffer is shared by setFilter and the
 * text field, so either can change it.
 */
#include "engine/debug/LogConsole.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool containsIgnoringCase(std::string_view text, std::string_view part) {
  auto same = [](char a, char b) {
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

ImVec4 levelColour(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return {1.f, 0.85f, 0.3f, 1.f};
    case LogLevel::Error: return {1.f, 0.4f, 0.4f, 1.f};
    default: return {0.85f, 0.85f, 0.85f, 1.f};
  }
}

constexpr const char* levelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[W] ";
    case LogLevel::Error: return "[E] ";
    default: return "[I] ";
  }
}

}  // namespace

void LogConsole::setFilter(std::string_view text) {
  // At most 127 characters are copied into the 128 bytes, so a terminating zero remains for
  // filter() to stop at.
  _filter.fill('\0');
  std::copy_n(text.begin(), std::min(text.size(), _filter.size() - 1), _filter.begin());
}

std::vector<LogEntry> LogConsole::visibleLines() const {
  std::vector<LogEntry> lines = Log::entries();
  const std::string_view wanted = filter();
  // The search would reject an empty line even for an empty filter, so no filter skips it
  // altogether.
  if (!wanted.empty())
    std::erase_if(lines, [&](const LogEntry& entry) { return !containsIgnoringCase(entry.text, wanted); });
  return lines;
}

void LogConsole::draw() {
  if (!_visible) return;
  ImGui::SetNextWindowPos({10.f, 10.f}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({std::max(200.f, ImGui::GetIO().DisplaySize.x - 20.f), 300.f}, ImGuiCond_FirstUseEver);
  // Begin returns false when the window is collapsed, yet End must still be called. The window's
  // close button clears _visible.
  if (!ImGui::Begin("Log", &_visible)) {
    ImGui::End();
    return;
  }
  ImGui::InputTextWithHint("##filter", "filter", _filter.data(), _filter.size());
  ImGui::Separator();
  ImGui::BeginChild("lines", {0.f, 0.f}, false, ImGuiWindowFlags_HorizontalScrollbar);
  // Taken after the text field, so an edit narrows the list in the same frame.
  const std::vector<LogEntry> lines = visibleLines();
  // Follow new lines unless the reader scrolled up to look at older ones.
  const bool follow = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
  // Only the rows in view are built, which relies on all rows having the same height.
  ImGuiListClipper clipper;
  clipper.Begin(int(lines.size()));
  while (clipper.Step()) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      const LogEntry& entry = lines[std::size_t(i)];
      ImGui::PushStyleColor(ImGuiCol_Text, levelColour(entry.level));
      ImGui::TextUnformatted(levelTag(entry.level));
      ImGui::SameLine(0.f, 0.f);
      // Passing both ends needs no terminating zero, and a percent sign in a message is not read
      // as a format.
      ImGui::TextUnformatted(entry.text.data(), entry.text.data() + entry.text.size());
      ImGui::PopStyleColor();
    }
  }
  // Sequence numbers are compared instead of line counts, since a full ring buffer keeps its count
  // while new lines arrive.
  const std::uint64_t newest = lines.empty() ? 0 : lines.back().sequence;
  if (follow && newest != _newestShown) ImGui::SetScrollHereY(1.f);
  _newestShown = newest;
  ImGui::EndChild();
  ImGui::End();
}

}  // namespace engine
