/*
 * Prepares the aiming previews for a level. The item kinds used by its parts are gathered first,
 * then the templates are tried in list order, and each module kept becomes a child of this object
 * with its pool filled. Kinds left without a module are logged, and the others still work.
 */
#include "game/draw/DrawPathService.h"

#include <string>

#include "engine/render/PrimitiveObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/data/ItemSO.h"

namespace VornCore {

void DrawPathService::generateModules(const std::vector<LevelPartData>& levelDatas) {
  // A set, so a kind used by several parts or items asks for just one module.
  std::set<ItemTypes> wanted;
  for (const LevelPartData& part : levelDatas)
    for (const auto& item : part.itemsSO)
      if (item && item->type != ItemTypes::None) wanted.insert(item->type);

  // A kind gets the first template that serves it. Which kind a template serves is known only
  // from its module, so each template is built once and kept only when it is needed.
  std::set<ItemTypes> served;
  for (const auto& prefab : _drawModulePrefabs) {
    if (!prefab) continue;
    engine::GameObject* object = engine::instantiate(prefab, &transform());
    if (!object) continue;
    BaseDrawModule* module = object->getComponent<BaseDrawModule>();
    if (!module || !wanted.contains(module->type()) || served.contains(module->type())) {
      // Rejected before initialize runs, so an unneeded template never builds its pool of pieces.
      gameObject().runtime().destroyImmediate(object);
      continue;
    }
    served.insert(module->type());
    module->initialize();
    object->transform().setLocalPosition({0.f, 0.f, 0.f});
    _modules.emplace_back(module);
  }
  for (ItemTypes kind : wanted) {
    // Kinds without a module are recorded too, so finding one in _hashSet does not prove that
    // _modules can serve it.
    _hashSet.insert(kind);
    if (!served.contains(kind))
      engine::Log::error("[DrawPathService::generateModules] no preview module for item type " +
                         std::to_string(int(kind)) + "; its tools aim without a preview");
  }
}

engine::GameObject* DrawPathService::debugCreateSphere(engine::Vector3 point, float scaleFactor) {
  engine::GameObject* sphere = engine::createPrimitive(engine::SceneRuntime::current(), engine::PrimitiveType::Sphere);
  engine::Transform& t = sphere->transform();
  t.setPosition(point);
  // Multiplies the primitive's own scale, so a factor of 1 keeps its default size.
  t.setLocalScale(t.localScale() * scaleFactor);
  return sphere;
}

void DrawPathService::serialize(engine::Archive& ar) { ar("_drawModulePrefabs", _drawModulePrefabs); }

}  // namespace VornCore
