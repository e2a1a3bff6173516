#pragma once

// Payload types of events whose classes belong to later parts of the game. Each is declared here
// so that the event keys can name it; the game defines it (the enums with the same underlying
// type, the classes wherever they live). `ShakeType` and `CamShakeData` are defined at namespace
// scope and re-exported inside `VornVirtualCamera`, because a nested type cannot be declared ahead.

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

enum class GameFailType : int;
enum class ShakeType : int;
struct CamShakeData;
namespace VornCore {
class Gate;
class IItem;
}  // namespace VornCore

namespace Vorn {

// A general object reference: listeners check the class they expect themselves.
using ObjectPayload = engine::Ref<engine::Object>;

}  // namespace Vorn
