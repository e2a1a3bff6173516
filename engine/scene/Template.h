#pragma once

#include "engine/serial/Asset.h"
#include "engine/serial/SceneFile.h"

namespace engine {

// A template file (content/templates/*.json): one object tree that can be instantiated many
// times. Designers link templates from fields as asset references.
class Template : public Asset {
 public:
  Template() = default;
  explicit Template(ObjectDesc root) : _root(std::move(root)) {}

  const ObjectDesc& root() const { return _root; }

 private:
  ObjectDesc _root;
};

}  // namespace engine
