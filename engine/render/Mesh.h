#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// Triangle mesh data: positions, normals, one UV set and 32-bit indices, replaced whole on rebuild.
class Mesh : public Object {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> triangles;  // three indices a triangle

  void clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    triangles.clear();
    ++_version;
  }
  // Call after replacing the data, so renderers rebuild what they cached.
  void markChanged() { ++_version; }
  std::uint64_t version() const { return _version; }

 private:
  std::uint64_t _version = 0;
};

}  // namespace engine
