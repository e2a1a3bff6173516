#pragma once

#include <string_view>

#include "engine/platform/Screen.h"

// The framework's shared numbers; its event names are in VornConstantsEvents.h.
namespace Vorn::VornConstants {

inline constexpr float REF_WIDTH_RES = 1080.f;
inline constexpr float REF_HEIGHT_RES = 1920.f;
inline float RES_WIDTH_CHANGE_RATIO() { return float(engine::Screen::width()) / REF_WIDTH_RES; }
inline float RES_HEIGHT_CHANGE_RATIO() { return float(engine::Screen::height()) / REF_HEIGHT_RES; }
inline constexpr float DISTANCE_THRESHOLD = 0.0001f;
inline constexpr std::string_view Offset = "offset";
inline constexpr std::string_view Speed = "speed";

}  // namespace Vorn::VornConstants
