#pragma once

#include "engine/scene/Component.h"

namespace VornCore {

// Keeps a popup's content on screen at every window shape: shrinks its rectangle evenly, about
// its pivot, until its size fits the parent's rectangle (a landscape window leaves the portrait
// canvas short); it never grows it. Checked whenever it is enabled and every frame after, so a
// resized window is followed.
class PopupFitter : public engine::Component {
 protected:
  void onEnable() override { fit(); }
  void lateUpdate() override { fit(); }

 private:
  void fit();
};

}  // namespace VornCore
