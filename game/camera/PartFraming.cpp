#include "game/camera/PartFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/serial/Archive.h"

namespace VornCore {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// However small the window, the HUD never takes more than this share of the half above the centre.
constexpr float kMostInsetShare = 0.5f;

}  // namespace

float PartFraming::fieldOfViewFor(engine::Vector2 framedMin, engine::Vector2 framedMax, float distance,
                                  engine::ScreenSize screen, float topInset) {
  if (screen.width <= 0 || screen.height <= 0 || distance <= 0.f) return 60.f;
  const float width = float(screen.width);
  const float height = float(screen.height);
  const float halfHeight = height / 2.f;
  const float clearAbove = halfHeight - std::min(topInset, halfHeight * kMostInsetShare);
  // The ground height the screen must show for each edge of the area to land inside its part of
  // the screen: the sides within the width, the bottom within the lower half, the top below the HUD.
  const float halfWidthNeeded = std::max(-framedMin.x, framedMax.x);
  const float shown = std::max({2.f * halfWidthNeeded * height / width, -2.f * framedMin.y,
                                framedMax.y * height / clearAbove});
  return 2.f * std::atan(shown / (2.f * distance)) * kDegreesPerRadian;
}

void PartFraming::lateUpdate() {
  const engine::ScreenSize screen = engine::Screen::size();
  engine::VirtualCamera* camera = _virtualCamera.get();
  if (!camera || screen == _framedFor) return;
  _framedFor = screen;
  const engine::CanvasScaler* hud = _hudScaler.get();
  const float inset = _hudHeight * (hud ? hud->scaleFactorFor(screen) : 1.f);
  const float distance = -camera->transform().position().z;
  camera->lens.fieldOfView = fieldOfViewFor(_framedMin, _framedMax, distance, screen, inset);
}

void PartFraming::serialize(engine::Archive& ar) {
  ar("_virtualCamera", _virtualCamera);
  ar("_hudScaler", _hudScaler);
  ar("_framedMin", _framedMin);
  ar("_framedMax", _framedMax);
  ar("_hudHeight", _hudHeight);
}

}  // namespace VornCore
