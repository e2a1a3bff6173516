/*
 * Builds object trees in two passes: create and createInstance make the objects and components and
 * queue their JSON fields in a Pending, then readAll fills the fields in, once the ids of the
 * whole tree are known. Each file being built gets its own resolver, so equal ids in a scene and
 * in a template do not mix. clone takes the same two steps from a live tree, with a pair of
 * resolvers in place of a file. The instantiate functions wrap this and turn exceptions into a log
 * line and null.
 */
#include "engine/scene/ObjectBuilder.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <unordered_map>

#include "engine/serial/ContentError.h"
#include "engine/serial/JsonReader.h"
#include "engine/serial/JsonWriter.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// Local ids of one tree, both ways, plus assets through the store.
class TreeResolver : public RefResolver {
 public:
  explicit TreeResolver(AssetStore& assets) : _assets(assets) {}

  // A repeated id replaces the earlier object in resolveLocal. A null object leaves the id
  // resolving to null and gets no reverse entry.
  void add(int localId, Object* object) {
    _byId[localId] = object;
    if (object) _ids[object] = localId;
  }
  Object* resolveLocal(int localId) override {
    auto it = _byId.find(localId);
    return it == _byId.end() ? nullptr : it->second;
  }
  Object* resolveAsset(std::string_view contentPath) override { return _assets.load(contentPath); }
  // No id comes back for an object outside the tree, which is how an inner reference can be told
  // from an outer one.
  std::optional<int> localIdOf(const Object& object) const override {
    auto it = _ids.find(&object);
    return it == _ids.end() ? std::nullopt : std::optional<int>(it->second);
  }

 private:
  AssetStore& _assets;
  std::unordered_map<int, Object*> _byId;
  std::unordered_map<const Object*, int> _ids;
};

// An empty type name means the plain Transform, which needs no registration. A name that is
// unknown, or that creates something other than a transform, throws.
std::unique_ptr<Transform> makeTransform(const TypeRegistry& types, std::string_view typeName,
                                         const ContentContext& where) {
  if (typeName.empty()) return std::make_unique<Transform>();
  std::unique_ptr<Object> made = types.create(typeName);
  if (!dynamic_cast<Transform*>(made.get())) throw ContentError(where, {}, "unknown transform type '" + std::string(typeName) + "'");
  // The cast above proved the type, so ownership can pass from the base pointer to the derived
  // one.
  return std::unique_ptr<Transform>(static_cast<Transform*>(made.release()));
}

std::unique_ptr<Component> makeComponent(const TypeRegistry& types, const std::string& typeName, const ContentContext& where) {
  std::unique_ptr<Object> made = types.create(typeName);
  if (!made) throw ContentError(where, {}, "unknown component type '" + typeName + "'");
  // A Transform is a Component too, but an object receives its transform through createObject, so
  // another one is refused here.
  if (!dynamic_cast<Component*>(made.get()) || dynamic_cast<Transform*>(made.get()))
    throw ContentError(where, {}, "'" + typeName + "' is not a component");
  return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

// Runs after the root got its local values, so the placement replaces position and rotation and
// leaves the scale alone.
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

// What create needs to know about the file it is reading: the name for errors, the table of ids,
// and how many templates deep it lies, 0 for the file handed to build or buildScene.
struct ObjectBuilder::Scope {
  std::string file;
  TreeResolver* resolver;
  int depth;
};

// One build: every object is created first, then every field list is read in creation order.
// Each file (the one built and every template instanced in it) has its own local ids.
struct ObjectBuilder::Pending {
  // The pointers are borrowed. The JSON stays in the description and the resolver in Pending, so
  // both must live until readAll is done.
  struct Fields {
    Component* target;
    const nlohmann::json* fields;
    ContentContext where;
    TreeResolver* resolver;
  };
  Pending(AssetStore& store, Transform* into) : assets(store), parent(into) {}
  // The returned Scope points into resolvers. A deque keeps that address valid when later
  // templates open more scopes; a vector could move its elements.
  Scope open(std::string file, int depth) {
    resolvers.emplace_back(assets);
    return {std::move(file), &resolvers.back(), depth};
  }
  void readAll() {
    for (auto& f : fields) JsonReader(*f.fields, f.where, f.resolver).read(*f.target);
  }
  // A content error removes everything built so far.
  void destroyRoots(SceneRuntime& runtime) {
    for (GameObject* root : roots) runtime.destroyImmediate(root);
  }
  AssetStore& assets;
  Transform* parent;  // where the built roots go
  std::vector<GameObject*> roots;
  std::deque<TreeResolver> resolvers;
  // Entries in fields point into these copies, so they need stable addresses as well.
  std::deque<ObjectDesc> instances;  // template roots with their instance's settings laid over
  std::vector<Fields> fields;
};

ObjectBuilder::ObjectBuilder(SceneRuntime& runtime, const TypeRegistry& types, AssetStore& assets)
    : _runtime(runtime), _types(types), _assets(assets) {}

ObjectBuilder& ObjectBuilder::current() {
  ObjectBuilder* builder = ScopedBinding<ObjectBuilder>::current();
  assert(builder && "no ObjectBuilder alive");
  return *builder;
}

bool ObjectBuilder::hasCurrent() { return ScopedBinding<ObjectBuilder>::current() != nullptr; }

GameObject* ObjectBuilder::create(const ObjectDesc& desc, Transform* parent, Pending& pending, const Scope& scope,
                                  const std::string& path) {
  if (!desc.templatePath.empty()) return createInstance(desc, parent, pending, scope, path);
  ContentContext where{scope.file, path, {}};
  GameObject* object = _runtime.createObject(desc.name, parent, makeTransform(_types, desc.rectTransform ? "RectTransform" : "", where));
  // Only the top object of a tree has this parent, since children hang from transforms made during
  // the build. Recording it at once lets destroyRoots remove the tree if a later line throws.
  if (parent == pending.parent) pending.roots.push_back(object);
  object->setTag(desc.tag);
  object->setLayer(desc.layer);
  Transform& transform = object->transform();
  transform.setLocalPosition(desc.position);
  transform.setLocalRotation(desc.rotation);
  transform.setLocalScale(desc.scale);
  if (desc.rectTransform)
    pending.fields.push_back({&transform, &desc.rect, {scope.file, path, "RectTransform"}, scope.resolver});
  // Id 0 means the description carries none, so nothing is registered.
  if (desc.localId) scope.resolver->add(desc.localId, object);
  object->setActive(desc.active);

  for (const ComponentDesc& c : desc.components) {
    ContentContext at{scope.file, path, c.type};
    Component* component = object->addComponent(makeComponent(_types, c.type, at));
    // Set while the batch is still open, so a disabled component gets its awake when the batch
    // ends but no onEnable.
    component->setEnabled(c.enabled);
    if (c.localId) scope.resolver->add(c.localId, component);
    pending.fields.push_back({component, &c.fields, at, scope.resolver});
  }
  // Children follow the components, so creation order, and with it the order in which fields are
  // read, runs from parent to child.
  createChildren(desc, transform, pending, scope, path);
  return object;
}

void ObjectBuilder::createChildren(const ObjectDesc& desc, Transform& transform, Pending& pending,
                                   const Scope& scope, const std::string& path) {
  // A child without a name appears under its template's path, so an error can still point at it:
  // below "Level", an unnamed instance of "templates/door" becomes "Level/templates/door".
  for (const ObjectDesc& child : desc.children)
    create(child, &transform, pending, scope, path + "/" + (child.name.empty() ? child.templatePath : child.name));
}

GameObject* ObjectBuilder::createInstance(const ObjectDesc& instance, Transform* parent, Pending& pending,
                                          const Scope& scope, const std::string& path) {
  // A template that includes itself, directly or not, would never end.
  constexpr int kMaxTemplateDepth = 16;
  ContentContext where{scope.file, path, {}};
  // The built file has depth 0 and each template lies one deeper. A scope at depth 16 may not open
  // another, so 16 nested templates work and the 17th throws.
  if (scope.depth >= kMaxTemplateDepth) throw ContentError(where, "template", "templates nest too deeply (does one include itself?)");
  // The cast gives null both when nothing was loaded and when the asset is of another class.
  const auto* source = dynamic_cast<const Template*>(_assets.load(instance.templatePath));
  if (!source) throw ContentError(where, "template", "template '" + instance.templatePath + "' could not be loaded");

  // Works on a copy, because the loaded template may serve other instances too.
  ObjectDesc& root = pending.instances.emplace_back(source->root());
  // What counts is whether the member is listed, not its value. If the template says position
  // 5,0,0 and the instance lists position as 0,0,0, the instance wins; an unlisted member keeps
  // the template's value.
  auto sets = [&](std::string_view member) {
    return std::find(instance.setMembers.begin(), instance.setMembers.end(), member) != instance.setMembers.end();
  };
  if (sets("name")) root.name = instance.name;
  if (sets("tag")) root.tag = instance.tag;
  if (sets("layer")) root.layer = instance.layer;
  if (sets("active")) root.active = instance.active;
  if (sets("position")) root.position = instance.position;
  if (sets("rotation")) root.rotation = instance.rotation;
  if (sets("scale")) root.scale = instance.scale;
  // The copied root may itself name a template, in which case create comes back here one level
  // deeper. The new scope keeps the template's ids apart, while the next line registers the same
  // object under the id this file uses for it.
  GameObject* object = create(root, parent, pending, pending.open(source->contentPath(), scope.depth + 1), path);
  if (instance.localId) scope.resolver->add(instance.localId, object);

  // Overrides are read after the template's own fields, and resolve in this file's ids.
  std::vector<Component*> matched;
  // Entries are matched to the template's components by type name, in order, each component at
  // most once. With two Light components in the template and three Light entries here, the first
  // two entries change the existing ones and the third adds a new one.
  for (const ComponentDesc& c : instance.components) {
    ContentContext at{scope.file, path, c.type};
    Component* component = nullptr;
    for (const auto& candidate : object->components()) {
      if (_types.nameOf(*candidate) != c.type) continue;
      if (std::find(matched.begin(), matched.end(), candidate.get()) != matched.end()) continue;
      component = candidate.get();
      break;
    }
    if (!component) component = object->addComponent(makeComponent(_types, c.type, at));
    matched.push_back(component);
    // Only a disabled entry changes the flag; an enabled one leaves the state the template gave
    // it.
    if (!c.enabled) component->setEnabled(false);
    if (c.localId) scope.resolver->add(c.localId, component);
    pending.fields.push_back({component, &c.fields, at, scope.resolver});
  }
  // Children listed on the instance are added next to the template's own and use this file's ids.
  createChildren(instance, object->transform(), pending, scope, path);
  return object;
}

GameObject* ObjectBuilder::build(const ObjectDesc& desc, Transform* parent, std::string_view fileName,
                                 std::optional<Placement> placement) {
  // Must be declared before pending and outside the try block. Activation then happens on leaving
  // the function, after the fields are read, and on an error the roots are gone before the batch
  // closes, so none of their hooks run.
  SceneRuntime::ActivationBatch batch(_runtime);
  Pending pending(_assets, parent);
  try {
    GameObject* root = create(desc, parent, pending, pending.open(std::string(fileName), 0), desc.name);
    place(*root, placement);
    pending.readAll();
    return root;
  } catch (...) {
    pending.destroyRoots(_runtime);
    throw;
  }
}

void ObjectBuilder::buildScene(const SceneDesc& scene, std::string_view fileName) {
  SceneRuntime::ActivationBatch batch(_runtime);
  Pending pending(_assets, nullptr);
  // One scope serves the whole scene, so an id is found in the same table whichever root tree
  // holds it.
  Scope scope = pending.open(std::string(fileName), 0);
  try {
    // Every root first: references may cross between root trees.
    for (const ObjectDesc& desc : scene.roots) create(desc, nullptr, pending, scope, desc.name);
    pending.readAll();
  } catch (...) {
    pending.destroyRoots(_runtime);
    throw;
  }
}

GameObject* ObjectBuilder::clone(const GameObject& original, Transform* parent, std::optional<Placement> placement) {
  SceneRuntime::ActivationBatch batch(_runtime);
  // Both tables use the same numbers. If the original object is 1 and its component 2, a field
  // that refers to that component is written as 2 through source and read back through copy as the
  // new component.
  TreeResolver source(_assets), copy(_assets);
  std::vector<std::pair<Component*, Component*>> pairs;
  int nextId = 0;

  // A lambda cannot name itself, so it receives itself as self for the recursion.
  auto copyObject = [&](auto& self, const GameObject& from, Transform* copyParent) -> GameObject* {
    const Transform& fromTransform = from.transform();
    ContentContext where{"(clone)", from.name(), {}};
    // typeid on a reference gives the runtime class. A plain Transform maps to the empty name that
    // makeTransform understands, a derived one to its registered name.
    std::string transformType(typeid(fromTransform) == typeid(Transform) ? "" : _types.nameOf(fromTransform));
    GameObject* to = _runtime.createObject(from.name(), copyParent, makeTransform(_types, transformType, where));
    to->setTag(from.tag());
    to->setLayer(from.layer());
    to->transform().setLocalPosition(fromTransform.localPosition());
    to->transform().setLocalRotation(fromTransform.localRotation());
    to->transform().setLocalScale(fromTransform.localScale());
    to->setActive(from.activeSelf());
    ++nextId;
    // The cast is needed because add takes a mutable pointer; source is only used for writing the
    // fields below.
    source.add(nextId, const_cast<GameObject*>(&from));
    copy.add(nextId, to);

    for (const auto& c : from.components()) {
      // A component marked by destroy stays in the list until the end of the frame, and must not
      // come back to life in the copy.
      if (c->isDestroyed()) continue;
      // createObject has already made the transform, so it is paired with the original's instead
      // of being added again.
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
      // The number must go up once for both tables; if they drifted apart, references would land
      // on the wrong object.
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
    // Runs once the whole copy exists, so a field of the first component can refer to the last
    // object.
    for (auto& [from, to] : pairs) {
      ContentContext where{"(clone)", from->gameObject().name(), std::string(_types.nameOf(*from))};
      nlohmann::json fields = JsonWriter(where, &source, RefMode::Clone).write(*from);
      JsonReader(fields, where, &copy, RefMode::Clone).read(*to);
    }
    return root;
  });
}

namespace {

// Lets callers of instantiate test for null instead of catching. Exceptions not derived from
// std::exception still pass through.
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

// Without a placement the copy keeps the original's local position, rotation and scale, now
// relative to the given parent.
GameObject* instantiate(const GameObject& original, Transform* parent) {
  return logged(original.name().c_str(), [&] { return ObjectBuilder::current().clone(original, parent); });
}

GameObject* instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return logged(original.name().c_str(),
                [&] { return ObjectBuilder::current().clone(original, parent, ObjectBuilder::Placement{position, rotation}); });
}

// Errors thrown while parsing pass through the loader unchanged.
void addTemplateLoader(AssetStore& assets) {
  assets.addLoader("templates/", [](const nlohmann::json& document, std::string_view contentPath) {
    return std::make_unique<Template>(parseTemplateFile(document, contentPath));
  });
}

}  // namespace engine
