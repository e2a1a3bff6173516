#pragma once

// The engine's record of one tween or sequence; only the tween folder's sources include this.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/TweenEngine.h"

namespace engine {

// One placed item of a sequence: a nested tween or a callback.
struct TweenEngine::Item {
  double start = 0;
  TweenId tween;
  Tween::Callback callback;
  bool fired = false;
};

struct TweenEngine::Node {
  std::uint32_t generation = 1;
  bool inUse = false;
  bool isSequence = false;
  bool nested = false;
  bool killed = false;
  bool paused = false;
  bool started = false;
  bool completed = false;
  bool autoKill = true;
  bool independent = false;
  bool relative = false;
  // Moves on with every control call, so a step interrupted by its own callback stops there.
  int version = 0;
  float delay = 0;
  double delayLeft = 0;
  float duration = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  EaseCurve curve;
  double position = 0;  // along all loops, delay excluded
  int completedLoops = 0;
  ObjectId target;
  ObjectId link;
  std::unique_ptr<TweenTrack> track;
  std::vector<Item> items;
  double cursor = 0;      // sequence time its items were last moved to
  double lastPlaced = 0;  // where join() places
  Tween::Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

  double total() const {
    if (duration <= 0) return 0;
    return loops < 0 ? std::numeric_limits<double>::infinity() : double(duration) * loops;
  }
  int loopAt(double p) const {
    if (duration <= 0 || p >= total()) return std::max(loops, 1) - 1;
    return int(std::floor(p / duration));
  }
};

}  // namespace engine
