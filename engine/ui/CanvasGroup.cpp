/*
 * Answers what alpha, interaction and ray blocking apply at an object by walking its enabled
 * groups upwards. The three queries share one walk and differ in their visitor, which can end it
 * early.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/serial/Archive.h"

namespace engine {

namespace {
// Visits the enabled groups from the object up, until visit returns false or a group ignores
// its parents.
template <class Visit>
void forEachGroup(const GameObject& object, Visit&& visit) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
      // A disabled group is skipped whole, so its ignoreParentGroups does not stop the walk
      // either.
      if (!g->isActiveAndEnabled()) continue;
      if (!visit(*g)) return;
      // The stop takes effect after this object's remaining groups, which still count.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::alphaAt(const GameObject& object) {
  float alpha = 1.f;
  forEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::interactableAt(const GameObject& object) {
  bool result = true;
  // The assignment is also the return value, so the first false ends the walk.
  forEachGroup(object, [&](const CanvasGroup& g) { return result = g.interactable; });
  return result;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject& object) {
  bool result = true;
  forEachGroup(object, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
  return result;
}

void CanvasGroup::serialize(Archive& ar) {
  ar("alpha", alpha);
  ar("interactable", interactable);
  ar("blocksRaycasts", blocksRaycasts);
  ar("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
