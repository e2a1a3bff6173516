#pragma once

// How hard the camera shakes; VornVirtualCamera re-exports it as VornVirtualCamera::ShakeType.
enum class ShakeType : int { Default = 0, Low = 1, Mid = 2, High = 3 };
