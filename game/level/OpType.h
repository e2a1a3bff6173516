#pragma once

namespace VornCore {

// A multiplier gate's operation; the label reads "X{0}" or "-{0}".
enum class OpType { None = -1, Multiply = 0, Subtraction = 1 };

}  // namespace VornCore
