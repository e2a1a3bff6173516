#pragma once

#include "engine/scene/Component.h"

namespace engine {

// What a component tells the layout pass about its object's size. A negative value means "no
// opinion"; among the components of one object the highest layoutPriority with an opinion wins.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void calculateLayoutInputHorizontal() {}
  virtual void calculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1.f; }
  virtual float preferredWidth() const { return -1.f; }
  virtual float flexibleWidth() const { return -1.f; }
  virtual float minHeight() const { return -1.f; }
  virtual float preferredHeight() const { return -1.f; }
  virtual float flexibleHeight() const { return -1.f; }
  virtual int layoutPriority() const { return 0; }
};

// Sets the sizes the layout pass places a rectangle with (and its children). Groups first, then
// self-fitting controllers run their horizontal step before any vertical one.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void setLayoutHorizontal() = 0;
  virtual void setLayoutVertical() = 0;
};
// A controller of its children (a layout group).
class ILayoutGroup : public ILayoutController {};
// A controller of its own rectangle (a content size fitter).
class ILayoutSelfController : public ILayoutController {};

// Designer overrides of an object's layout sizes, or its removal from the parent's layout.
class LayoutElement : public Component, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  float minWidthValue = -1.f;
  float minHeightValue = -1.f;
  float preferredWidthValue = -1.f;
  float preferredHeightValue = -1.f;
  float flexibleWidthValue = -1.f;
  float flexibleHeightValue = -1.f;
  int priority = 1;

  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }

  void serialize(Archive& ar) override;
};

}  // namespace engine
