#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/terrain/AwakeEllipseClipper.h"

namespace VornCore {

// Carves a level part's outline from two ellipses one frame after the part is set up; the top
// one opens the part toward the part above.
class LevelAreaClipper : public engine::Component {
 public:
  engine::Ref<AwakeEllipseClipper> _topEllipseClipper;
  engine::Ref<AwakeEllipseClipper> _ellipseClipper;

  void initialize(IClipArea& clipArea, bool runTopEllipseClipper);
  void destroy();
  void preTransitionPreparations() {}
  void serialize(engine::Archive& ar) override;

 private:
  engine::Routine C_ClipNextFrame(bool runTop);
  bool _initialized = false;
};

}  // namespace VornCore
