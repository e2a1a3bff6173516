#pragma once

namespace VornCore {

enum class TutorialType { TapRoll = 0 };

}  // namespace VornCore
