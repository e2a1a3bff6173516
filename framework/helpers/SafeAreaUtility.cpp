/*
 * Works out the usable screen area in pixels and as anchor fractions. safeAreaFor chooses between
 * the platform's rectangle and a simulated device's table, and GetAnchors divides the result of
 * GetSafeArea by the screen size.
 */
#include "framework/helpers/SafeAreaUtility.h"

#include "engine/platform/Screen.h"

namespace Vorn {

namespace {

// Null for None makes safeAreaFor fall back to the platform's area.
const SafeAreaUtility::Table* tableOf(SimDevice sim) {
  switch (sim) {
    case SimDevice::iPhoneX: return &SafeAreaUtility::NSA_iPhoneX;
    case SimDevice::iPhoneXsMax: return &SafeAreaUtility::NSA_iPhoneXsMax;
    case SimDevice::Pixel3XL_LSL: return &SafeAreaUtility::NSA_Pixel3XL_LSL;
    case SimDevice::Pixel3XL_LSR: return &SafeAreaUtility::NSA_Pixel3XL_LSR;
    case SimDevice::None: break;
  }
  return nullptr;
}

}  // namespace

engine::Rect SafeAreaUtility::safeAreaFor(engine::ScreenSize screen, engine::ScreenRect platformArea, SimDevice sim,
                                          bool inEditor) {
  const Table* table = inEditor ? tableOf(sim) : nullptr;
  if (!table) {
    return {float(platformArea.x), float(platformArea.y), float(platformArea.width), float(platformArea.height)};
  }
  // Entry 0 serves screens taller than wide; a square screen takes entry 1. Entries are fractions
  // of the screen, scaled to pixels below.
  const engine::Rect& n = (*table)[screen.width < screen.height ? 0 : 1];
  float w = float(screen.width);
  float h = float(screen.height);
  return {n.x * w, n.y * h, n.width * w, n.height * h};
}

engine::Rect SafeAreaUtility::GetSafeArea() {
  return safeAreaFor(engine::Screen::size(), engine::Screen::safeArea(), Sim, false);
}

void SafeAreaUtility::GetAnchors(engine::Vector2& anchorMin, engine::Vector2& anchorMax) {
  engine::Rect area = GetSafeArea();
  float w = float(engine::Screen::width());
  float h = float(engine::Screen::height());
  // On a screen 2400 high, an area with y 120 and height 2160 gives anchors 0.05 and 0.95. The
  // screen size must not be zero.
  anchorMin = {area.x / w, area.y / h};
  anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
}

}  // namespace Vorn
