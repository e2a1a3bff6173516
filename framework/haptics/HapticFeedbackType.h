#pragma once

#include <cstdint>

namespace Vorn {

// The vibration kinds game code asks for.
enum class HapticFeedbackType : std::int32_t {
  FeedbackLight = 0,
  FeedbackMedium = 1,
  FeedbackHeavy = 2,
  FeedbackSoft = 3,
  FeedbackRigid = 4,
  FeedbackSuccess = 5,
  FeedbackWarning = 6,
  FeedbackError = 7,
  FeedbackSelection = 8,
};

}  // namespace Vorn
