/*
 * Asks for the current input object on each call, so no touch state is kept here.
 */
#pragma once

#include "engine/input/Input.h"

// Pass-through to the platform's touches.
class TouchUtility {
 public:
  static inline bool Enabled = true;
  static int TouchCount() { return engine::Input::current().touchCount(); }
  static engine::Touch GetTouch(int index) { return engine::Input::current().getTouch(index); }
};
