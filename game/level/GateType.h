#pragma once

namespace VornCore {

// A designer label of a multiplier gate; no behaviour depends on it.
enum class GateType { None = -1, Positive = 0, Negative = 1 };

}  // namespace VornCore
