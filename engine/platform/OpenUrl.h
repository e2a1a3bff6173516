#pragma once

#include <functional>
#include <string_view>

namespace engine {

// True for an http or https address with a host and no spaces or control characters.
bool isOpenableUrl(std::string_view url);

// Opens the address in the user's browser. Anything but http/https is refused with a log line,
// so content or server data can never start another program through a custom scheme. An address
// the system has no way to open (no xdg-open, or SDL fails) gets one warning that names it.
bool openUrl(std::string_view url);

// What openUrl hands an accepted address to instead of the browser (tests); empty restores the
// browser.
using UrlOpener = std::function<bool(std::string_view url)>;
void bindUrlOpener(UrlOpener opener);

}  // namespace engine
