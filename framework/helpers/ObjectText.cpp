/*
 * Joins an object's name and its run-time type, so a base pointer still shows the derived class.
 */
#include "framework/helpers/ObjectText.h"

#include "engine/scene/GameObject.h"
#include "framework/helpers/TypeName.h"

namespace Vorn {

std::string objectText(engine::ObjectId id, const engine::Object* object) {
  if (!object || !engine::Object::alive(id)) return "null";
  // Stays empty for an object that is neither a GameObject nor a Component.
  std::string name;
  if (auto* o = dynamic_cast<const engine::GameObject*>(object)) name = o->name();
  if (auto* c = dynamic_cast<const engine::Component*>(object)) name = c->name();
  return name + " (" + fullTypeName(typeid(*object)) + ")";
}

}  // namespace Vorn
