#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

namespace engine {

// One raw event as the platform delivers it. Positions are window pixels with y growing
// downward, as windowing systems report them; Input flips them. Finger events are the fingers
// of a touch screen beyond the one the platform already reports as the left mouse button.
struct InputEvent {
  enum class Type { MouseDown, MouseUp, MouseMove, MouseWheel, KeyDown, KeyUp, FocusLost, FingerDown, FingerUp, FingerMove };

  Type type = Type::MouseMove;
  int button = 0;      // mouse button: 0 left, 1 right, 2 middle
  Vector2 position;    // mouse and finger events
  Vector2 wheel;       // MouseWheel: notches, y positive away from the user
  Key key = Key::Unknown;
  long long finger = 0;  // finger events: the platform's id of the finger

  static InputEvent mouseDown(Vector2 p, int button = 0) { return {Type::MouseDown, button, p, {}, {}}; }
  static InputEvent mouseUp(Vector2 p, int button = 0) { return {Type::MouseUp, button, p, {}, {}}; }
  static InputEvent mouseMove(Vector2 p) { return {Type::MouseMove, 0, p, {}, {}}; }
  static InputEvent mouseWheel(Vector2 w) { return {Type::MouseWheel, 0, {}, w, {}}; }
  static InputEvent keyDown(Key k) { return {Type::KeyDown, 0, {}, {}, k}; }
  static InputEvent keyUp(Key k) { return {Type::KeyUp, 0, {}, {}, k}; }
  static InputEvent focusLost() { return {Type::FocusLost, 0, {}, {}, {}}; }
  static InputEvent fingerDown(long long id, Vector2 p) { return {Type::FingerDown, 0, p, {}, {}, id}; }
  static InputEvent fingerUp(long long id, Vector2 p) { return {Type::FingerUp, 0, p, {}, {}, id}; }
  static InputEvent fingerMove(long long id, Vector2 p) { return {Type::FingerMove, 0, p, {}, {}, id}; }
};

}  // namespace engine
