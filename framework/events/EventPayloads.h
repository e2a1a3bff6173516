#pragma once

// Payload types the framework's event keys name, declared ahead so that the keys need no engine
// subsystem headers.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Scene;
struct Collision2D;
// 3D contacts, for the 3D physics.
class Collider;
struct Collision;
}  // namespace engine

namespace Vorn {

// A general object reference: listeners check the class they expect themselves.
using ObjectPayload = engine::Ref<engine::Object>;

}  // namespace Vorn
