/*
 * Builds a scene object for a built-in shape in one call, giving the filter both the shape's type
 * and its mesh.
 */
#include "engine/render/PrimitiveObject.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {
const char* nameOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Box: return "Box";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Quad: return "Quad";
    case PrimitiveType::None: break;
  }
  // None lands here, as does a value outside the enum, so the name is never null.
  return "Primitive";
}
}  // namespace

GameObject* createPrimitive(SceneRuntime& runtime, PrimitiveType type, Transform* parent) {
  GameObject* object = runtime.createObject(nameOf(type), parent);
  auto filter = object->addComponent<MeshFilter>();
  filter->primitive = type;
  // Each call makes its own mesh, so two boxes share none; None gets an empty one but still both
  // components.
  filter->mesh = makePrimitiveMesh(type);
  object->addComponent<MeshRenderer>();
  return object;
}

}  // namespace engine
