/*
 * Checks an address before it leaves the program, then passes it to the bound opener or, when none
 * is bound, to SDL. The opener is one function object shared by the whole process, so a test that
 * binds one must bind an empty one afterwards to get the browser back.
 */
#include "engine/platform/OpenUrl.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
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
  auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}

// The refused address as a single printable line, cut short.
std::string printable(std::string_view url) {
  std::string out(url.substr(0, 200));
  std::replace_if(out.begin(), out.end(), isControl, '?');
  return out;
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
  // A string_view need not end in a null character, so SDL gets a terminated copy.
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::error(std::string("[Platform] Could not open address: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
