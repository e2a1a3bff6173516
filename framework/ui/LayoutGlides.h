#pragma once

#include <unordered_map>

#include "engine/core/ObjectId.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace VornCore::Custom {

// The running position tween of every child a layout group has placed, per axis. A child seen for
// the first time keeps the place it was just given; later placements glide there from where the
// child stands. Keyed by id, so a new child never inherits a destroyed one's entry.
class LayoutGlides {
 public:
  // `child` has just been placed on `axis`; `standing` is where it stood before on that axis.
  void glide(engine::RectTransform& child, int axis, float standing, float duration);

 private:
  std::unordered_map<engine::ObjectId, engine::Tween> _horizontalTweens;
  std::unordered_map<engine::ObjectId, engine::Tween> _verticalTweens;
};

}  // namespace VornCore::Custom
