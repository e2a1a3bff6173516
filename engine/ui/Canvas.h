#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// A screen-space overlay: a root canvas covers the screen, with world units equal to screen
// pixels (origin bottom left, y up). Its rectangle is the screen divided by the scale factor,
// which the CanvasScaler on the same object sets (1 without one). Canvases draw and take rays
// in sortingOrder, higher on top. A canvas below another canvas is part of its root.
//
// Layout changes queued with LayoutRebuilder::markLayoutForRebuild are rebuilt in the root
// canvas's late update, or at once with forceUpdateCanvases().
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  float scaleFactor() const { return _scaleFactor; }
  RectTransform* rectTransform() const;

  // Brings the root rectangle in step with the screen and the scaler.
  void refresh();
  void queueLayoutRebuild(RectTransform& layoutRoot);
  // Refreshes every canvas and rebuilds all queued layouts now.
  static void forceUpdateCanvases();
  // Active root canvases, lowest sortingOrder first (ties: creation order).
  static std::vector<Canvas*> rootCanvasesInDrawOrder();

  void serialize(Archive& ar) override;

 protected:
  void onEnable() override;
  void lateUpdate() override;

 private:
  void rebuildQueuedLayouts();

  float _scaleFactor = 1.f;
  std::vector<Ref<RectTransform>> _layoutQueue;
};

}  // namespace engine
