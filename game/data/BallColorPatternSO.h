#pragma once

#include "framework/data/BaseScriptableObject.h"

namespace VornCore {

// Kept for a feature this game does not use: no fields of its own.
class BallColorPatternSO : public Vorn::BaseScriptableObject {};

}  // namespace VornCore
