#pragma once

#include <string_view>

namespace VornCore {

// How the menus and popups change scenes: the intermediate loading screen, a fading transition
// and a 1 s delay. Logged and skipped when the start scene's scene manager is missing.
void loadMenuScene(std::string_view sceneName);

}  // namespace VornCore
