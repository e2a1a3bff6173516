#pragma once

namespace engine {

// How a 3D force or torque changes a body. Force and Acceleration act over the next physics step
// (Force divides by the mass or inertia, Acceleration does not); Impulse and VelocityChange act at
// once (Impulse divides by the mass or inertia, VelocityChange does not).
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace engine
