#pragma once

#include <set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Template.h"
#include "framework/app/BaseSingleton.h"
#include "game/draw/BaseDrawModule.h"
#include "game/data/LevelPartData.h"
#include "game/items/ItemTypes.h"

namespace VornCore {

// Makes, once per level, one preview module per tool kind the level offers anywhere, shared by
// every tool of that kind. Lives with the game scene, so every level starts from none.
class DrawPathService : public Vorn::BaseSingleton<DrawPathService> {
 public:
  // Part of the game manager's start-up; nothing to do.
  void initialize() {}
  // Called by the level generator before the level object is made. A kind with no module
  // template is logged once and its tools aim without a preview.
  void generateModules(const std::vector<LevelPartData>& levelDatas);

  // The first module whose class is exactly T (a subclass does not match), else null.
  template <class T>
  T* bringModule() const {
    for (const auto& module : _modules)
      if (BaseDrawModule* m = module.get(); m && typeid(*m) == typeid(T)) return static_cast<T*>(m);
    return nullptr;
  }
  const std::vector<engine::Ref<BaseDrawModule>>& modules() const { return _modules; }

  // A sphere at the world point, its scale times scaleFactor: a marker for debugging a path.
  static engine::GameObject* debugCreateSphere(engine::Vector3 point, float scaleFactor);

  void serialize(engine::Archive& ar) override;

 private:
  std::vector<engine::Ref<engine::Template>> _drawModulePrefabs;
  std::vector<engine::Ref<BaseDrawModule>> _modules;
  std::set<ItemTypes> _hashSet;
};

}  // namespace VornCore
