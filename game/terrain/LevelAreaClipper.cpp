/*
 * Prepares two optional ellipse shapes against one terrain and has them cut it a frame later,
 * through a routine that initialize starts.
 */
#include "game/terrain/LevelAreaClipper.h"

#include "engine/routine/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"

namespace VornCore {

void LevelAreaClipper::initialize(IClipArea& clipArea, bool runTopEllipseClipper) {
  // A repeat call changes nothing: the first call's terrain and top choice stand, and no second
  // cut is scheduled.
  if (_initialized) return;
  _initialized = true;
  if (AwakeEllipseClipper* main = _ellipseClipper.get()) main->initialize(clipArea);
  if (AwakeEllipseClipper* top = _topEllipseClipper.get()) top->initialize(clipArea);
  startRoutine(C_ClipNextFrame(runTopEllipseClipper));
}

engine::Routine LevelAreaClipper::C_ClipNextFrame(bool runTop) {
  co_await engine::nextFrame();
  // The reference is resolved again after the wait, since the shape may have gone in between.
  if (AwakeEllipseClipper* main = _ellipseClipper.get()) main->clip();
  if (runTop)
    if (AwakeEllipseClipper* top = _topEllipseClipper.get()) top->clip();
}

void LevelAreaClipper::destroy() { gameObject().runtime().destroy(&gameObject()); }

void LevelAreaClipper::serialize(engine::Archive& ar) {
  ar("_topEllipseClipper", _topEllipseClipper);
  ar("_ellipseClipper", _ellipseClipper);
}

}  // namespace VornCore
