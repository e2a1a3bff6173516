/*
 * Checks the safe area of a screen, for the reported one and for simulated devices. The first test
 * passes screen, reported area, device and editor flag to safeAreaFor, so it can try each branch
 * without touching global state. The second goes through GetSafeArea and GetAnchors, which work
 * from the current screen size and the static Sim, and so has to set both again at its end.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "framework/helpers/SafeAreaUtility.h"

namespace {

using Vorn::SafeAreaUtility;
using Vorn::SimDevice;

TEST(SafeAreaUtilityTest, SimulatedDevicesFitTheirPortraitOrLandscapeTableOnlyInTheEditor) {
  const engine::ScreenSize portrait{1000, 2000};
  const engine::ScreenSize landscape{2000, 1000};
  // The reported area leaves 80 at either end of the tall side: 80 + 1840 + 80 = 2000. It must
  // come back unchanged when nothing is simulated.
  const engine::ScreenRect notch{0, 80, 1000, 1840};
  struct Case {
    const char* what;
    engine::ScreenSize screen;
    SimDevice sim;
    bool inEditor;
    engine::Rect expected;
  };
  // Insets are shares of the screen, not fixed pixels: the Pixel 3 XL keeps about 0.94223 of the
  // long side, which is 1884.46 of 2000 and 942.23 of 1000. In landscape the left version starts
  // at x = 0, and the right one at 2000 - 1884.46 = 115.54.
  const Case cases[] = {
      {"no simulation", portrait, SimDevice::None, true, {0, 80, 1000, 1840}},
      {"outside the editor", portrait, SimDevice::iPhoneX, false, {0, 80, 1000, 1840}},
      {"iPhone X portrait", portrait, SimDevice::iPhoneX, true, {0, 83.74384f, 1000, 1807.8818f}},
      {"iPhone X landscape", landscape, SimDevice::iPhoneX, true, {108.37439f, 56, 1783.2513f, 944}},
      {"iPhone Xs Max portrait", portrait, SimDevice::iPhoneXsMax, true, {0, 75.89286f, 1000, 1825.8928f}},
      {"iPhone Xs Max landscape", landscape, SimDevice::iPhoneXsMax, true,
       {98.21428f, 50.724637f, 1803.5715f, 949.27537f}},
      {"Pixel 3 XL left portrait", portrait, SimDevice::Pixel3XL_LSL, true, {0, 0, 1000, 1884.4595f}},
      {"Pixel 3 XL left landscape", landscape, SimDevice::Pixel3XL_LSL, true, {0, 0, 1884.4595f, 1000}},
      {"Pixel 3 XL right landscape", landscape, SimDevice::Pixel3XL_LSR, true, {115.54054f, 0, 1884.4595f, 1000}},
      // A square screen is not narrower than tall: landscape.
      {"square screen", {1000, 1000}, SimDevice::Pixel3XL_LSR, true, {57.77027f, 0, 942.22975f, 1000}},
  };
  for (const Case& c : cases) {
    engine::Rect r = SafeAreaUtility::safeAreaFor(c.screen, notch, c.sim, c.inEditor);
    // The expected numbers are rounded decimals, so a hundredth of a pixel is allowed.
    EXPECT_NEAR(r.x, c.expected.x, 1e-2f) << c.what;
    EXPECT_NEAR(r.y, c.expected.y, 1e-2f) << c.what;
    EXPECT_NEAR(r.width, c.expected.width, 1e-2f) << c.what;
    EXPECT_NEAR(r.height, c.expected.height, 1e-2f) << c.what;
  }
}

TEST(SafeAreaUtilityTest, DesktopUsesTheFullScreenWhateverTheSimulationAndAnchorsSpanIt) {
  for (SimDevice sim : {SimDevice::None, SimDevice::iPhoneX}) {
    for (engine::ScreenSize size : {engine::ScreenSize{1080, 1920}, engine::ScreenSize{1920, 1080}}) {
      engine::Screen::setSize(size);
      SafeAreaUtility::Sim = sim;
      EXPECT_EQ(SafeAreaUtility::GetSafeArea(), (engine::Rect{0, 0, float(size.width), float(size.height)}));
      // Starting at -1 makes the check fail if GetAnchors leaves an output unset.
      engine::Vector2 min{-1, -1}, max{-1, -1};
      SafeAreaUtility::GetAnchors(min, max);
      EXPECT_EQ(min, (engine::Vector2{0, 0}));
      EXPECT_EQ(max, (engine::Vector2{1, 1}));
    }
  }
  // Sim and the screen size outlive this test, so later tests would otherwise inherit the last
  // loop values.
  SafeAreaUtility::Sim = SimDevice::None;
  engine::Screen::setSize({1080, 1920});
}

}  // namespace
