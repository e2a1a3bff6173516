/*
 * Forces an immediate layout pass below a transform, using one template helper for both kinds of
 * layout component.
 */
#include "framework/ui/CustomLayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace VornUtils {

namespace {

template <class T>
void rebuildEach(engine::GameObject& root) {
  // The false argument leaves inactive objects out; a component whose transform is no
  // RectTransform is skipped.
  for (T* component : root.getComponentsInChildren<T>(false))
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&component->transform()))
      engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

}  // namespace

void CustomLayoutRebuilder::ForceRebuildChildrenLayoutImmediate(engine::Transform* transform) {
  if (!transform) return;
  rebuildEach<engine::LayoutGroup>(transform->gameObject());
  // Fitters run second, so they size themselves from groups that are already laid out.
  rebuildEach<engine::ContentSizeFitter>(transform->gameObject());
}

}  // namespace VornUtils
