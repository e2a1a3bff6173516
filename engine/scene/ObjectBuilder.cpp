#include "engine/scene/ObjectBuilder.h"

#include <cassert>
#include <unordered_map>

#include "engine/serial/ContentError.h"
#include "engine/serial/JsonReader.h"
#include "engine/serial/JsonWriter.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

ObjectBuilder* g_current = nullptr;

// Local ids of one tree, both ways, plus assets through the store.
class TreeResolver : public RefResolver {
 public:
  explicit TreeResolver(AssetStore& assets) : _assets(assets) {}

  void add(int localId, Object* object) {
    _byId[localId] = object;
    if (object) _ids[object] = localId;
  }
  Object* resolveLocal(int localId) override {
    auto it = _byId.find(localId);
    return it == _byId.end() ? nullptr : it->second;
  }
  Object* resolveAsset(std::string_view contentPath) override { return _assets.load(contentPath); }
  std::optional<int> localIdOf(const Object& object) const override {
    auto it = _ids.find(&object);
    return it == _ids.end() ? std::nullopt : std::optional<int>(it->second);
  }

 private:
  AssetStore& _assets;
  std::unordered_map<int, Object*> _byId;
  std::unordered_map<const Object*, int> _ids;
};

std::unique_ptr<Transform> makeTransform(const TypeRegistry& types, std::string_view typeName,
                                         const ContentContext& where) {
  if (typeName.empty()) return std::make_unique<Transform>();
  std::unique_ptr<Object> made = types.create(typeName);
  if (!dynamic_cast<Transform*>(made.get())) throw ContentError(where, {}, "unknown transform type '" + std::string(typeName) + "'");
  return std::unique_ptr<Transform>(static_cast<Transform*>(made.release()));
}

std::unique_ptr<Component> makeComponent(const TypeRegistry& types, const std::string& typeName, const ContentContext& where) {
  std::unique_ptr<Object> made = types.create(typeName);
  if (!made) throw ContentError(where, {}, "unknown component type '" + typeName + "'");
  if (!dynamic_cast<Component*>(made.get()) || dynamic_cast<Transform*>(made.get()))
    throw ContentError(where, {}, "'" + typeName + "' is not a component");
  return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

void place(GameObject& root, const std::optional<ObjectBuilder::Placement>& placement) {
  if (!placement) return;
  root.transform().setPosition(placement->position);
  root.transform().setRotation(placement->rotation);
}

// Destroys a half-built tree when a content error ends the build.
template <class F>
GameObject* buildGuarded(SceneRuntime& runtime, F&& buildAll) {
  GameObject* root = nullptr;
  try {
    return buildAll(root);
  } catch (...) {
    if (root) runtime.destroyImmediate(root);
    throw;
  }
}

}  // namespace

struct ObjectBuilder::Pending {
  struct Fields {
    Component* target;
    const nlohmann::json* fields;
    ContentContext where;
  };
  explicit Pending(AssetStore& assets) : resolver(assets) {}
  std::string file;
  TreeResolver resolver;
  std::vector<Fields> fields;
};

ObjectBuilder::ObjectBuilder(SceneRuntime& runtime, const TypeRegistry& types, AssetStore& assets)
    : _runtime(runtime), _types(types), _assets(assets), _previous(g_current) {
  g_current = this;
}

ObjectBuilder::~ObjectBuilder() { g_current = _previous; }

ObjectBuilder& ObjectBuilder::current() {
  assert(g_current && "no ObjectBuilder alive");
  return *g_current;
}

bool ObjectBuilder::hasCurrent() { return g_current != nullptr; }

GameObject* ObjectBuilder::create(const ObjectDesc& desc, Transform* parent, Pending& pending, const std::string& path) {
  ContentContext where{pending.file, path, {}};
  GameObject* object = _runtime.createObject(desc.name, parent, makeTransform(_types, desc.rectTransform ? "RectTransform" : "", where));
  object->setTag(desc.tag);
  object->setLayer(desc.layer);
  Transform& transform = object->transform();
  transform.setLocalPosition(desc.position);
  transform.setLocalRotation(desc.rotation);
  transform.setLocalScale(desc.scale);
  if (desc.rectTransform) pending.fields.push_back({&transform, &desc.rect, {pending.file, path, "RectTransform"}});
  if (desc.localId) pending.resolver.add(desc.localId, object);
  object->setActive(desc.active);

  for (const ComponentDesc& c : desc.components) {
    ContentContext at{pending.file, path, c.type};
    Component* component = object->addComponent(makeComponent(_types, c.type, at));
    component->setEnabled(c.enabled);
    if (c.localId) pending.resolver.add(c.localId, component);
    pending.fields.push_back({component, &c.fields, at});
  }
  for (const ObjectDesc& child : desc.children) create(child, &transform, pending, path + "/" + child.name);
  return object;
}

GameObject* ObjectBuilder::build(const ObjectDesc& desc, Transform* parent, std::string_view fileName,
                                 std::optional<Placement> placement) {
  SceneRuntime::ActivationBatch batch(_runtime);
  return buildGuarded(_runtime, [&](GameObject*& root) {
    Pending pending(_assets);
    pending.file = fileName;
    root = create(desc, parent, pending, desc.name);
    place(*root, placement);
    for (auto& f : pending.fields) JsonReader(*f.fields, f.where, &pending.resolver).read(*f.target);
    return root;
  });
}

void ObjectBuilder::buildScene(const SceneDesc& scene, std::string_view fileName) {
  SceneRuntime::ActivationBatch batch(_runtime);
  Pending pending(_assets);
  pending.file = fileName;
  std::vector<GameObject*> roots;
  try {
    // Every root first: references may cross between root trees.
    for (const ObjectDesc& desc : scene.roots) roots.push_back(create(desc, nullptr, pending, desc.name));
    for (auto& f : pending.fields) JsonReader(*f.fields, f.where, &pending.resolver).read(*f.target);
  } catch (...) {
    for (GameObject* root : roots) _runtime.destroyImmediate(root);
    throw;
  }
}

GameObject* ObjectBuilder::clone(const GameObject& original, Transform* parent, std::optional<Placement> placement) {
  SceneRuntime::ActivationBatch batch(_runtime);
  TreeResolver source(_assets), copy(_assets);
  std::vector<std::pair<Component*, Component*>> pairs;
  int nextId = 0;

  auto copyObject = [&](auto& self, const GameObject& from, Transform* copyParent) -> GameObject* {
    const Transform& fromTransform = from.transform();
    ContentContext where{"(clone)", from.name(), {}};
    std::string transformType(typeid(fromTransform) == typeid(Transform) ? "" : _types.nameOf(fromTransform));
    GameObject* to = _runtime.createObject(from.name(), copyParent, makeTransform(_types, transformType, where));
    to->setTag(from.tag());
    to->setLayer(from.layer());
    to->transform().setLocalPosition(fromTransform.localPosition());
    to->transform().setLocalRotation(fromTransform.localRotation());
    to->transform().setLocalScale(fromTransform.localScale());
    to->setActive(from.activeSelf());
    ++nextId;
    source.add(nextId, const_cast<GameObject*>(&from));
    copy.add(nextId, to);

    for (const auto& c : from.components()) {
      if (c->isDestroyed()) continue;
      Component* made = &to->transform();
      if (!dynamic_cast<Transform*>(c.get())) {
        std::string_view typeName = _types.nameOf(*c);
        if (typeName.empty()) {
          Log::error("[ObjectBuilder::clone] '" + from.name() + "' has a component of an unregistered class; it is not copied");
          continue;
        }
        made = to->addComponent(makeComponent(_types, std::string(typeName), where));
        made->setEnabled(c->enabled());
      }
      ++nextId;
      source.add(nextId, c.get());
      copy.add(nextId, made);
      pairs.emplace_back(c.get(), made);
    }
    for (Transform* child : fromTransform.children())
      if (!child->isDestroyed()) self(self, child->gameObject(), &to->transform());
    return to;
  };

  return buildGuarded(_runtime, [&](GameObject*& root) {
    root = copyObject(copyObject, original, parent);
    place(*root, placement);
    for (auto& [from, to] : pairs) {
      ContentContext where{"(clone)", from->gameObject().name(), std::string(_types.nameOf(*from))};
      nlohmann::json fields = JsonWriter(where, &source, RefMode::Clone).write(*from);
      JsonReader(fields, where, &copy, RefMode::Clone).read(*to);
    }
    return root;
  });
}

namespace {

template <class F>
GameObject* logged(const char* what, F&& make) {
  try {
    return make();
  } catch (const std::exception& error) {
    Log::error(std::string("[instantiate] ") + what + ": " + error.what());
    return nullptr;
  }
}

GameObject* instantiateTemplate(const Ref<Template>& source, Transform* parent,
                               std::optional<ObjectBuilder::Placement> placement) {
  const Template* t = source.get();
  if (!t) {
    Log::error("[instantiate] the template is missing");
    return nullptr;
  }
  return logged(t->contentPath().c_str(),
                [&] { return ObjectBuilder::current().build(t->root(), parent, t->contentPath(), placement); });
}

}  // namespace

GameObject* instantiate(const Ref<Template>& source, Vector3 position, Quaternion rotation, Transform* parent) {
  return instantiateTemplate(source, parent, ObjectBuilder::Placement{position, rotation});
}

GameObject* instantiate(const Ref<Template>& source, Transform* parent) {
  return instantiateTemplate(source, parent, std::nullopt);
}

GameObject* instantiate(const GameObject& original, Transform* parent) {
  return logged(original.name().c_str(), [&] { return ObjectBuilder::current().clone(original, parent); });
}

GameObject* instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return logged(original.name().c_str(),
                [&] { return ObjectBuilder::current().clone(original, parent, ObjectBuilder::Placement{position, rotation}); });
}

void addTemplateLoader(AssetStore& assets) {
  assets.addLoader("templates/", [](const nlohmann::json& document, std::string_view contentPath) {
    return std::make_unique<Template>(parseTemplateFile(document, contentPath));
  });
}

}  // namespace engine
