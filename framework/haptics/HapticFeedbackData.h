#pragma once

#include "engine/core/Color.h"
#include "framework/haptics/HapticFeedbackType.h"

namespace engine {
class Texture;
}

namespace Vorn {

// One pulse as the debug view shows it: a coloured box that shrinks over its life.
class HapticFeedbackData {
 public:
  explicit HapticFeedbackData(HapticFeedbackType type);

  HapticFeedbackType type;
  float startTime;
  float lifeTime;
  engine::Color color;

  bool isComplete() const;
  // Draws into the bound debug GUI, the index-th box from the left.
  void debug(int index, const engine::Texture* debugTexture) const;
};

}  // namespace Vorn
