#pragma once

namespace VornCore {

// Began: the shape at its pose. Moved: the shape swept from its previous position.
enum class MovementPhase { Began = 0, Moved = 1 };

}  // namespace VornCore
