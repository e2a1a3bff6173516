#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

// Sizes its own rectangle to its layout min or preferred size on each axis it constrains.
class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void setLayoutHorizontal() override;
  void setLayoutVertical() override { fitAlongAxis(1); }
  void serialize(Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void fitAlongAxis(int axis);
  DrivenRectTransformTracker _tracker;
};

}  // namespace engine
