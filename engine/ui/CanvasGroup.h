#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Alpha, interaction and ray blocking for a subtree. Alphas multiply down the chain of groups;
// interactable and blocksRaycasts must hold in every group above. A group at alpha 0 still
// blocks rays: only blocksRaycasts = false lets them through. ignoreParentGroups stops the chain.
class CanvasGroup : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Over the enabled groups from the object up.
  static float alphaAt(const GameObject& object);
  static bool interactableAt(const GameObject& object);
  static bool blocksRaycastsAt(const GameObject& object);

  void serialize(Archive& ar) override;
};

}  // namespace engine
