#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Template.h"
#include "engine/serial/AssetStore.h"
#include "engine/serial/SceneFile.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

// Turns object descriptions (scene files, templates) and live subtrees into new objects. All
// objects and components of one call are created first, their fields are read next, and only
// then do awake and onEnable run, inside one activation batch, so every hook sees its fields.
//
// References inside the tree use its local ids; a clone maps them to the copy and keeps those
// that point outside the subtree.
class ObjectBuilder {
 public:
  ObjectBuilder(SceneRuntime& runtime, const TypeRegistry& types, AssetStore& assets);
  ObjectBuilder(const ObjectBuilder&) = delete;
  ObjectBuilder& operator=(const ObjectBuilder&) = delete;

  // The builder instantiate() calls reach; the newest one alive.
  static ObjectBuilder& current();
  static bool hasCurrent();

  // Where a new root goes in world space, applied before its awake.
  struct Placement {
    Vector3 position;
    Quaternion rotation;
  };

  // Throws ContentError naming the file, object and field.
  GameObject* build(const ObjectDesc& desc, Transform* parent, std::string_view fileName,
                    std::optional<Placement> placement = std::nullopt);
  void buildScene(const SceneDesc& scene, std::string_view fileName);
  GameObject* clone(const GameObject& original, Transform* parent, std::optional<Placement> placement = std::nullopt);

  AssetStore& assets() { return _assets; }
  const TypeRegistry& types() const { return _types; }

 private:
  struct Pending;
  struct Scope;
  GameObject* create(const ObjectDesc& desc, Transform* parent, Pending& pending, const Scope& scope,
                     const std::string& path);
  GameObject* createInstance(const ObjectDesc& instance, Transform* parent, Pending& pending, const Scope& scope,
                             const std::string& path);
  void createChildren(const ObjectDesc& desc, Transform& transform, Pending& pending, const Scope& scope,
                      const std::string& path);

  SceneRuntime& _runtime;
  const TypeRegistry& _types;
  AssetStore& _assets;
  ScopedBinding<ObjectBuilder> _binding{this};
};

// A copy of a template or of a live object. Content errors are logged and give null.
GameObject* instantiate(const Ref<Template>& source, Transform* parent = nullptr);
GameObject* instantiate(const Ref<Template>& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Lets the asset store build Template assets from content/templates/.
void addTemplateLoader(AssetStore& assets);

}  // namespace engine
