#pragma once

#include <string_view>

#include "engine/platform/Screen.h"
#include "framework/helpers/VornConstants.h"

// The game's fixed names and numbers: resolution, layers and masks, pool tags, animator states,
// scene names.
// The same resolution values as the framework's.
namespace AppConstants {
using namespace Vorn::VornConstants;
}  // namespace AppConstants

namespace AppUtility {
inline constexpr float REF_WIDTH_RES = 1080.f;
inline float MOVEMENT_FACTOR() { return REF_WIDTH_RES / float(engine::Screen::width()); }
// Resource path of the debug panels' skin.
inline constexpr std::string_view GUISkin = "Skins/VornGUISkin";
}  // namespace AppUtility

namespace Layers {
inline constexpr int UI = 10;
}

namespace LayerMasks {
inline constexpr int OBSTACLE = 512;
inline constexpr int UI = 1024;
inline constexpr int ITEM = 2048;
inline constexpr int BALL = 16384;
}  // namespace LayerMasks

namespace VFX {
inline constexpr std::string_view Smoke = "FX/Smoke";
inline constexpr std::string_view Digging = "FX/Digging";
inline constexpr std::string_view DestroyBall = "FX/DestroyBall";
inline constexpr std::string_view Splat = "FX/Splat";
}  // namespace VFX

namespace Entity {
inline constexpr std::string_view Ball = "Entity/Ball";
}

namespace Animations::ItemBox {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Notice = "Notice";
inline constexpr std::string_view Open = "Open";
}  // namespace Animations::ItemBox

namespace Scenes {
inline constexpr std::string_view MainScene = "Main Scene";
inline constexpr std::string_view GameScene = "Game Scene";
}  // namespace Scenes
