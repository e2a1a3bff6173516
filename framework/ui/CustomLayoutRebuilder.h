#pragma once

namespace engine {
class Transform;
}

namespace VornUtils {

class CustomLayoutRebuilder {
 public:
  // Rebuilds now every layout group, then every content-size fitter, in transform and its active
  // descendants, each on its own rectangle, in hierarchy order. Nothing for a null transform.
  static void ForceRebuildChildrenLayoutImmediate(engine::Transform* transform);
};

}  // namespace VornUtils
