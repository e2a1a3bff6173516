/*
 * Checks a web address, then passes it to a bound opener or to SDL. The check comes first, so a
 * bound opener also receives only accepted addresses; its result is returned as it is, with no log
 * line. With no opener bound, the launcher search runs before SDL, and a failure of either is
 * logged with the address made printable.
 */
#include "engine/platform/OpenUrl.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/services/Log.h"

namespace engine {

namespace {

// Only text is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return std::tolower(static_cast<unsigned char>(t)) == p;
         });
}

UrlOpener& boundOpener() {
  static UrlOpener opener;
  return opener;
}

bool isControl(char c) {
  // Unsigned, because where char is signed the UTF-8 bytes from 0x80 up would be negative and
  // count as control characters.
  auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}

// The refused address as a single printable line, cut short.
std::string printable(std::string_view url) {
  std::string out(url.substr(0, 200));
  std::replace_if(out.begin(), out.end(), isControl, '?');
  return out;
}

// SDL hands the address to xdg-open from a detached child and reports success whether or not
// that program exists, so its absence has to be found here to be told at all.
bool hasBrowserLauncher() {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    std::size_t colon = rest.find(':');
    std::string_view folder = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    // A PATH of "/usr/bin::/bin" has an empty middle entry, which would otherwise turn into
    // "/xdg-open" in the root folder.
    if (folder.empty()) continue;
    std::string candidate = std::string(folder) + "/xdg-open";
    if (access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

void warnNotOpened(std::string_view url, std::string_view why) {
  Log::warning("[Platform] Could not open " + printable(url) + " (" + std::string(why) +
               "): open it in a browser yourself");
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (startsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
  return std::none_of(url.begin(), url.end(), [](char c) { return c == ' ' || isControl(c); });
}

void bindUrlOpener(UrlOpener opener) { boundOpener() = std::move(opener); }

bool openUrl(std::string_view url) {
  if (!isOpenableUrl(url)) {
    Log::error("[Platform] Refused to open address '" + printable(url) +
               "': only http and https addresses are opened");
    return false;
  }
  if (const UrlOpener& opener = boundOpener()) return opener(url);
  if (!hasBrowserLauncher()) {
    warnNotOpened(url, "this system has no xdg-open to hand addresses to");
    return false;
  }
  // SDL takes a null-terminated string, which a string_view does not promise, hence the copy.
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    warnNotOpened(url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
