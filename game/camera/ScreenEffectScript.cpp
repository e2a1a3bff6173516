/*
 * Sets up an overlay camera in two steps: awake fixes its drawing order against the main camera,
 * then start sizes the quad from the camera's orthographic size and the screen's shape.
 */
#include "game/camera/ScreenEffectScript.h"

#include "engine/platform/Screen.h"
#include "engine/serial/Archive.h"

namespace VornCore {

void ScreenEffectScript::awake() {
  _mainCamera = engine::Camera::main();
  engine::Camera* effect = _screenEffectCamera.get();
  if (!effect) return;
  // Drawn on top of the main camera's picture, without clearing it.
  effect->overlay = true;
  // One above the main camera's depth, read once here, so a later change to that depth is not
  // followed.
  if (engine::Camera* main = _mainCamera.get()) effect->depth = main->depth + 1;
}

void ScreenEffectScript::RecalculateSize() {
  engine::Camera* effect = _screenEffectCamera.get();
  engine::GameObject* quad = _quadTransform.get();
  int height = engine::Screen::height();
  if (!effect || !quad || height <= 0) return;
  float size = effect->orthographicSize;
  // Orthographic size is half the visible height: size 5 on a 1080 x 1920 screen gives a scale of
  // 5.625 by 10.
  quad->transform().setLocalScale({2.f * size * float(engine::Screen::width()) / float(height), 2.f * size, 1.f});
}

void ScreenEffectScript::serialize(engine::Archive& ar) {
  ar("_screenEffectCamera", _screenEffectCamera);
  ar("_quadTransform", _quadTransform);
}

}  // namespace VornCore
