/*
 * Converts scene and template documents to descriptions and back. SceneParser goes down the object
 * tree, checks member names, types and ids, and throws a ContentError at the first problem.
 * Templates use the same format and path, with one extra check on the number of roots. The toJson
 * functions write the same members, and for a template instance only those it sets itself.
 * Component fields and rects pass through as raw JSON, so their contents are not checked here.
 */
#include "engine/serial/SceneFile.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

#include "engine/serial/ContentError.h"
#include "engine/serial/JsonValues.h"

namespace engine {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// One parser serves one document: _ids is never cleared, so a second parse would report ids from
// the first as duplicates. _where follows the walk, and fail quotes whatever it holds at that
// moment.
class SceneParser {
 public:
  explicit SceneParser(std::string_view fileName) { _where.file = fileName; }

  SceneDesc parse(const json& document) {
    expectMembers(document, {"name", "objects"});
    SceneDesc scene;
    read(document, "name", scene.name);
    // A document without "objects" is accepted and gives a scene with no roots.
    if (auto objects = document.find("objects"); objects != document.end()) {
      if (!objects->is_array()) fail("objects", "expected a list");
      for (const json& object : *objects) scene.roots.push_back(parseObject(object, ""));
    }
    return scene;
  }

 private:
  // Being noreturn, it lets callers use a value right after the check that guards it.
  [[noreturn]] void fail(std::string_view member, std::string_view message) const {
    throw ContentError(_where, member, message);
  }

  void expectMembers(const json& node, std::initializer_list<std::string_view> allowed) const {
    if (!node.is_object()) fail({}, "expected an object");
    for (const auto& [member, value] : node.items()) {
      // Refusing unknown names turns a typo such as "positon" into an error instead of a value
      // that is silently dropped.
      if (std::find(allowed.begin(), allowed.end(), member) == allowed.end()) fail(member, "unknown member");
    }
  }

  // A missing member leaves out as it was, so the description's default stands. T picks the
  // accepted JSON type: bool, int, or a string for anything else. For an int, 1.0 is refused
  // because it is stored as a float.
  template <class T>
  void read(const json& node, const char* member, T& out) const {
    auto found = node.find(member);
    if (found == node.end()) return;
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>) {
      fits = found->is_boolean();
    } else if constexpr (std::is_same_v<T, int>) {
      fits = found->is_number_integer();
    } else {
      fits = found->is_string();
    }
    if (!fits) fail(member, "wrong type of value");
    out = found->get<T>();
  }

  void readVector(const json& node, const char* member, Vector3& out) const {
    auto found = node.find(member);
    if (found == node.end()) return;
    // Reading into a local array keeps out untouched when the list is bad.
    float raw[3];
    if (!json_values::readFloats(*found, raw)) fail(member, "expected a list of 3 numbers (within float range)");
    out = {raw[0], raw[1], raw[2]};
  }

  void readId(const json& node, int& out) {
    read(node, "id", out);
    if (!node.contains("id")) return;
    // Zero is refused because toJson takes a localId of 0 to mean that there is no id to write.
    if (out <= 0) fail("id", "ids are positive numbers");
    // Objects and components share this set, so an object and a component cannot both have id 3.
    if (!_ids.insert(out).second) fail("id", "id " + std::to_string(out) + " is used twice in this file");
  }

  ObjectDesc parseObject(const json& node, const std::string& parentPath) {
    // Until this object's name is known, errors quote its parent's path.
    _where.objectPath = parentPath;
    if (!node.is_object()) fail({}, "expected an object");
    ObjectDesc object;
    read(node, "template", object.templatePath);
    bool instance = node.contains("template");
    if (!instance && !node.contains("name")) fail("name", "every object needs a name");
    read(node, "name", object.name);
    // An instance may leave out its name and is then shown by its template path. Under "Root", an
    // object named "Door" gets the path "Root/Door".
    std::string shown = object.name.empty() ? object.templatePath : object.name;
    std::string path = parentPath.empty() ? shown : parentPath + "/" + shown;
    _where.objectPath = path;
    // Checked only after the path is set, so that an unknown member is reported against this
    // object and not its parent.
    expectMembers(node, {"id", "name", "tag", "layer", "active", "position", "rotation", "scale", "rect",
                         "components", "children", "template"});
    if (instance) {
      if (object.templatePath.empty()) fail("template", "expected a template path");
      if (node.contains("rect")) fail("rect", "a template instance takes its rect from the template");
      // Presence alone counts: "position": [0, 0, 0] is recorded as set, whatever the default is.
      // toJson reads this list to decide what an instance writes.
      for (const char* member : {"name", "tag", "layer", "active", "position", "rotation", "scale"})
        if (node.contains(member)) object.setMembers.emplace_back(member);
    }

    readId(node, object.localId);
    read(node, "tag", object.tag);
    read(node, "layer", object.layer);
    if (object.layer < 0 || object.layer > 31) fail("layer", "layers are 0 to 31");
    read(node, "active", object.active);
    readVector(node, "position", object.position);
    readVector(node, "scale", object.scale);
    if (auto rotation = node.find("rotation"); rotation != node.end()) {
      // Both forms end up as a quaternion, so a rotation given in Euler degrees is saved back as
      // four numbers.
      auto stored = json_values::readRotation(*rotation);
      if (!stored) fail("rotation", "expected [x, y, z, w] or Euler degrees [x, y, z]");
      object.rotation = *stored;
    }
    if (auto rect = node.find("rect"); rect != node.end()) {
      if (!rect->is_object()) fail("rect", "expected an object");
      // The member's presence sets the flag, so an empty "rect": {} counts too.
      object.rectTransform = true;
      object.rect = *rect;
    }
    if (auto components = node.find("components"); components != node.end()) {
      if (!components->is_array()) fail("components", "expected a list");
      for (const json& component : *components) object.components.push_back(parseComponent(component));
    }
    if (auto children = node.find("children"); children != node.end()) {
      if (!children->is_array()) fail("children", "expected a list");
      for (const json& child : *children) {
        object.children.push_back(parseObject(child, path));
        // The child left its own path in _where; this puts the current object's path back.
        _where.objectPath = path;
      }
    }
    return object;
  }

  ComponentDesc parseComponent(const json& node) {
    _where.component.clear();
    expectMembers(node, {"type", "id", "enabled", "fields"});
    ComponentDesc component;
    if (!node.contains("type")) fail("type", "every component needs a type");
    read(node, "type", component.type);
    // From here on errors name the component by its type. Whether that type exists is not checked
    // here.
    _where.component = component.type;
    readId(node, component.localId);
    read(node, "enabled", component.enabled);
    if (auto fields = node.find("fields"); fields != node.end()) {
      if (!fields->is_object()) fail("fields", "expected an object");
      // Only the outer shape is checked; the members are kept as they are for whoever builds the
      // component.
      component.fields = *fields;
    }
    // Without this, an error in the object's children would also name its last component.
    _where.component.clear();
    return component;
  }

  ContentContext _where;
  std::unordered_set<int> _ids;
};

ordered_json toJson(const ObjectDesc& object) {
  ordered_json out = ordered_json::object();
  // An id of 0 is left out, since readId would refuse it when the file is loaded again.
  if (object.localId != 0) out["id"] = object.localId;
  if (!object.templatePath.empty()) out["template"] = object.templatePath;
  // An instance writes only what it sets, so the template's own values stay in force.
  auto writes = [&](std::string_view member) {
    // A plain object has no template to fall back on, so it writes every member, defaults
    // included.
    return object.templatePath.empty() ||
           std::find(object.setMembers.begin(), object.setMembers.end(), member) != object.setMembers.end();
  };
  Vector3 p = object.position;
  Vector3 s = object.scale;
  Quaternion q = object.rotation;
  if (writes("name")) out["name"] = object.name;
  if (writes("tag")) out["tag"] = object.tag;
  if (writes("layer")) out["layer"] = object.layer;
  if (writes("active")) out["active"] = object.active;
  if (writes("position")) out["position"] = json_values::floatArray(std::initializer_list<float>{p.x, p.y, p.z});
  if (writes("rotation")) out["rotation"] = json_values::floatArray(std::initializer_list<float>{q.x, q.y, q.z, q.w});
  if (writes("scale")) out["scale"] = json_values::floatArray(std::initializer_list<float>{s.x, s.y, s.z});
  if (object.rectTransform) out["rect"] = object.rect;
  ordered_json components = ordered_json::array();
  for (const ComponentDesc& component : object.components) {
    ordered_json entry = ordered_json::object();
    entry["type"] = component.type;
    if (component.localId != 0) entry["id"] = component.localId;
    entry["enabled"] = component.enabled;
    entry["fields"] = component.fields;
    components.push_back(std::move(entry));
  }
  // Components and children are written even when empty, for instances as well.
  out["components"] = std::move(components);
  ordered_json children = ordered_json::array();
  for (const ObjectDesc& child : object.children) children.push_back(toJson(child));
  out["children"] = std::move(children);
  return out;
}

}  // namespace

SceneDesc parseSceneFile(const nlohmann::json& document, std::string_view fileName) {
  return SceneParser(fileName).parse(document);
}

ObjectDesc parseTemplateFile(const nlohmann::json& document, std::string_view fileName) {
  SceneDesc scene = parseSceneFile(document, fileName);
  // A document with no "objects" list has zero roots and fails here too.
  if (scene.roots.size() != 1) {
    throw ContentError({std::string(fileName), {}, {}}, {}, "a template holds exactly one root object");
  }
  // The scene is local and about to go, so its root is moved out instead of copying the whole
  // tree.
  return std::move(scene.roots.front());
}

// Gives the form parseSceneFile reads. ordered_json keeps members in the order they are assigned,
// so "name" comes before "objects".
nlohmann::ordered_json toJson(const SceneDesc& scene) {
  ordered_json out = ordered_json::object();
  out["name"] = scene.name;
  ordered_json roots = ordered_json::array();
  for (const ObjectDesc& root : scene.roots) roots.push_back(toJson(root));
  out["objects"] = std::move(roots);
  return out;
}

}  // namespace engine
