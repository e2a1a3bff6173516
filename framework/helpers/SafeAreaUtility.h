#pragma once

#include <array>

#include "engine/core/Vector2.h"
#include "engine/platform/Window.h"
#include "engine/ui/Rect.h"

namespace Vorn {

enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

// The device's safe area, with notched devices to simulate in the editor. The tables hold the
// portrait and the landscape safe area as fractions of the screen (x, y, width, height).
class SafeAreaUtility {
 public:
  using Table = std::array<engine::Rect, 2>;
  static constexpr Table NSA_iPhoneX{{{0.f, 0.04187192f, 1.f, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}}};
  static constexpr Table NSA_iPhoneXsMax{
      {{0.f, 0.03794643f, 1.f, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.94927537f}}};
  static constexpr Table NSA_Pixel3XL_LSL{{{0.f, 0.f, 1.f, 0.94222975f}, {0.f, 0.f, 0.94222975f, 1.f}}};
  static constexpr Table NSA_Pixel3XL_LSR{{{0.f, 0.f, 1.f, 0.94222975f}, {0.05777027f, 0.f, 0.94222975f, 1.f}}};

  static inline SimDevice Sim = SimDevice::None;

  // In pixels. The desktop build never runs inside the editor, so this is the platform's area.
  static engine::Rect GetSafeArea();
  // The safe area as fractions of the screen.
  static void GetAnchors(engine::Vector2& anchorMin, engine::Vector2& anchorMax);

  // The rule behind GetSafeArea: the simulated device's area (portrait table on a screen
  // narrower than tall) only inside the editor, the platform's otherwise.
  static engine::Rect safeAreaFor(engine::ScreenSize screen, engine::ScreenRect platformArea, SimDevice sim,
                                  bool inEditor);
};

}  // namespace Vorn
