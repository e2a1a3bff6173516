#pragma once

namespace engine {

enum class ForceMode2D { Force = 0, Impulse = 1 };

}  // namespace engine
