/*
 * Fits a root canvas to the screen and drains its queue of layout rebuilds, in its late update or
 * on demand through forceUpdateCanvases(). The refresh comes before the rebuilds, so layouts work
 * from the current root size. A nested canvas hands its rebuild requests to the root and skips
 * both steps.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The search starts at the parent, so the canvas cannot find itself.
bool Canvas::isRootCanvas() const {
  Transform* p = transform().parent();
  return !p || !p->getComponentInParent<Canvas>();
}

// Walks to the very top and keeps the outermost enabled canvas, not the nearest.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (auto* c = p->getComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
  return root;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::refresh() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas()) return;
  const CanvasScaler* scaler = getComponent<CanvasScaler>();
  ScreenSize screen = Screen::size();
  _scaleFactor = scaler && scaler->enabled() ? scaler->scaleFactorFor(screen) : 1.f;
  Vector2 pixels{float(screen.width), float(screen.height)};
  rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->setPivot({0.5f, 0.5f});
  rt->setLocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
  // On a 2160 x 3840 screen at scale 2 the rectangle is 1080 x 1920 units, and the local scale
  // brings it back to full pixels.
  rt->setSizeDelta(pixels / _scaleFactor);
  rt->setLocalRotation(Quaternion::identity());
  // The pivot is central, so half the screen size puts the bottom left corner at the origin.
  rt->setLocalPosition({pixels.x * 0.5f, pixels.y * 0.5f, 0.f});
}

void Canvas::queueLayoutRebuild(RectTransform& layoutRoot) {
  Canvas* root = rootCanvas();
  if (std::find(root->_layoutQueue.begin(), root->_layoutQueue.end(), Ref<RectTransform>(&layoutRoot)) ==
      root->_layoutQueue.end())
    root->_layoutQueue.emplace_back(&layoutRoot);
}

void Canvas::rebuildQueuedLayouts() {
  // A rebuild may queue more (a text that changes size); those wait for the next pass.
  auto queue = std::move(_layoutQueue);
  // A moved-from vector has no guaranteed content, so it is emptied before rebuilds add to it.
  _layoutQueue.clear();
  for (const auto& rt : queue)
    if (RectTransform* r = rt.get(); r && r->gameObject().activeInHierarchy()) LayoutRebuilder::forceRebuildLayoutImmediate(*r);
}

void Canvas::forceUpdateCanvases() {
  for (Canvas* c : rootCanvasesInDrawOrder()) {
    c->refresh();
    c->rebuildQueuedLayouts();
  }
}

std::vector<Canvas*> Canvas::rootCanvasesInDrawOrder() {
  if (!SceneRuntime::hasCurrent()) return {};
  std::vector<Canvas*> roots;
  for (Canvas* c : SceneRuntime::current().findObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  // The stable sort keeps canvases of equal order as they were found.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

void Canvas::onEnable() { refresh(); }

void Canvas::lateUpdate() {
  if (!isRootCanvas()) return;
  refresh();
  rebuildQueuedLayouts();
}

void Canvas::serialize(Archive& ar) { ar("sortingOrder", sortingOrder); }

}  // namespace engine
