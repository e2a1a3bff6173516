#pragma once

namespace VornCore {

// A door goes from Closed to Broken once and never back.
enum class DoorState { Closed = 0, Broken = 1 };

}  // namespace VornCore
