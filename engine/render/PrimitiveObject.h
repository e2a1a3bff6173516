#pragma once

#include "engine/render/PrimitiveMesh.h"

namespace engine {

class GameObject;
class SceneRuntime;
class Transform;

// A new object named after the shape ("Sphere", "Box" ...) that draws it: a mesh filter with the
// primitive and a mesh renderer with the default material, at its parent's origin.
GameObject* createPrimitive(SceneRuntime& runtime, PrimitiveType type, Transform* parent = nullptr);

}  // namespace engine
