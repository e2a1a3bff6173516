#pragma once

#include "framework/app/BaseSingleton.h"

// The frame number gameplay log lines quote. Scene-bound, but the count is class-wide and goes
// on across scene reloads.
class FrameCounter : public Vorn::BaseSingleton<FrameCounter> {
 public:
  static inline int frameCount = 0;

 protected:
  void update() override { ++frameCount; }
};
