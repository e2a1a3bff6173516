/*
 * Defaults for a resolver without a tree or assets: lookups find nothing, and an asset is saved
 * under its own content path.
 */
#include "engine/serial/RefResolver.h"

#include "engine/serial/Asset.h"

namespace engine {

Object* RefResolver::resolveLocal(int) { return nullptr; }

Object* RefResolver::resolveAsset(std::string_view) { return nullptr; }

std::optional<int> RefResolver::localIdOf(const Object&) const { return std::nullopt; }

std::string RefResolver::assetPathOf(const Asset& asset) const { return asset.contentPath(); }

}  // namespace engine
