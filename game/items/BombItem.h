#pragma once

#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/items/ThrownItem.h"

namespace VornCore {

// The bomb: thrown spinning and swelling to its marker, it lands there exactly and explodes:
// camera shake, smoke and sound, one carve of its circle, then 0.05 s later the balls within the
// circle are pushed away from the landing point.
class BombItem : public ThrownItem {
 protected:
  void onEnable() override;
  void onDisable() override;
  void spin() override { spinAbout({1.f, 0.f, 0.f}); }
  void landed() override;

 private:
  // The cancel zone's notices are heard while enabled but change nothing: the controller reads
  // the zone from the run state when the finger lifts.
  void onCancelZoneEnter(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {}
  void onCancelZoneExit(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {}
};

}  // namespace VornCore
