#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Object;
class Asset;

// Maps references to and from their stored form. A tree (scene, template, cloned subtree) numbers
// its objects and components with local ids; assets are named by content path.
class RefResolver {
 public:
  virtual ~RefResolver() = default;

  // Loading: the object a local id or a content path stands for, or null when there is none.
  virtual Object* resolveLocal(int localId);
  virtual Object* resolveAsset(std::string_view contentPath);

  // Saving: the local id of an object inside the tree being saved; nullopt for objects outside it.
  virtual std::optional<int> localIdOf(const Object& object) const;
  // Saving: the content path an asset is stored as (empty when it has none).
  virtual std::string assetPathOf(const Asset& asset) const;
};

}  // namespace engine
