#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Neutral description of a scene or template file; the scene runtime builds live objects from it
// and reads each component's fields with a JsonReader.
//
// {"name": "Start", "objects": [{"id": 1, "name": "Root", "tag": "Untagged", "layer": 0, "active": true,
//   "position": [0,0,0], "rotation": [0,0,0] (Euler degrees) or [x,y,z,w], "scale": [1,1,1],
//   "rect": {...} (rect-transform objects only), "components": [{"type": "Foo", "id": 2, "enabled": true,
//   "fields": {...}}], "children": [...]}]}
//
// Ids are optional (0 = none); a present id is positive and unique within the file, over objects
// and components together, since references name either.
//
// An object with "template": "templates/X.json" is an instance of that template: its tree as the
// template file gives it, with what this node sets laid over the template's root (name, tag,
// layer, active, position, rotation, scale); each listed component overrides the fields of the
// root's first component of its type (or is added when the root has none), and listed children
// are added below the root. The template keeps its own ids; this node's ids name the instance's
// root and matched components for the rest of this file.
struct ComponentDesc {
  std::string type;
  int localId = 0;
  bool enabled = true;
  nlohmann::json fields = nlohmann::json::object();

  bool operator==(const ComponentDesc&) const = default;
};

struct ObjectDesc {
  int localId = 0;
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();
  bool rectTransform = false;
  nlohmann::json rect;  // the rect-transform fields, as stored
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
  std::string templatePath;            // set for a template instance
  std::vector<std::string> setMembers;  // of an instance: the members above that this node sets

  bool operator==(const ObjectDesc&) const = default;
};

struct SceneDesc {
  std::string name;
  std::vector<ObjectDesc> roots;

  bool operator==(const SceneDesc&) const = default;
};

// Throws ContentError naming the file and the object path.
SceneDesc parseSceneFile(const nlohmann::json& document, std::string_view fileName);
// A template file: a scene file with exactly one root object.
ObjectDesc parseTemplateFile(const nlohmann::json& document, std::string_view fileName);

nlohmann::ordered_json toJson(const SceneDesc& scene);

}  // namespace engine
