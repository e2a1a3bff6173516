#pragma once

#include "engine/scene/Component.h"

// The older start-up component: frame-rate target only.
class ApplicationManager : public engine::Component {
 public:
  // For a platform notice that the game view is hidden or shown again.
  void onHideGame(bool isGameShown);

 protected:
  void start() override;
};
