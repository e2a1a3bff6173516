/*
 * Plain settings for one shake, with defaults that stand until serialize exchanges them under
 * fixed keys; the object itself runs no shake.
 */
#pragma once

#include "engine/serial/Archive.h"
#include "engine/tween/MotionCurves.h"

// One camera shake, designer-editable; VornVirtualCamera re-exports it as
// VornVirtualCamera::CamShakeData.
struct CamShakeData {
  float duration = 1.f;
  float strength = 1.f;
  int vibrato = 10;
  float randomness = 90.f;
  engine::ShakeRandomness mode = engine::ShakeRandomness::Full;

  void serialize(engine::Archive& ar) {
    ar("duration", duration);
    ar("strength", strength);
    ar("vibrato", vibrato);
    ar("randomness", randomness);
    ar("mode", mode);
  }
};
