#pragma once

#include "engine/routine/Routine.h"
#include "game/items/ThrownItem.h"

class AwakeCircleClipper;

namespace VornCore {

// The grenade: thrown like the bomb, it explodes where its arc ends (camera shake, one push of
// the balls around that point), then hops through the target points under its marker, carving a
// circle 0.25 smaller at each (radius - 0.25 k at target k), and is gone after the last.
class GrenadeItem : public ThrownItem {
 public:
  void initialize(IClipArea& clipArea, ItemDelegate* delegate) override;
  // A hop by a jump tween (4 high, 1 s) instead of the stepped arc, landing as a hop does but
  // without the haptic; the grenade hops by its arc, so nothing calls this.
  void jumpTween(engine::Vector3 targetPosition, int index, int targetCount);

 protected:
  void onDisable() override;
  void spin() override { spinAbout({1.f, 0.f, 0.f}); }
  void landed() override { firstEncounter(); }

 private:
  void firstEncounter();
  void continueBombing(int index);
  void jumpCoroutine(engine::Vector3 targetPosition, int index, int targetCount);
  engine::Routine C_Jump(engine::Vector3 startPosition, engine::Vector3 targetPosition, float maxHeight, float gravity,
                         int index, int targetCount);
  void hopLanded(engine::Vector3 targetPosition, int index, int targetCount, bool haptic = true);
  void finished();

  engine::Ref<AwakeCircleClipper> _circleClipper;
  engine::RoutineHandle _jumpCoroutine;
  bool _finished = false;
};

}  // namespace VornCore
