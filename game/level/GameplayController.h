#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "framework/extensions/GizmoDrawer.h"

namespace VornCore {
class IItem;
}

namespace VornCore::Gameplay {

// The game scene's input pump: while input is enabled it drives the touch view every frame, so
// the tools hear touches only then (and only touches that began while it was enabled), and it
// raises "LEVEL_PART_FIRST_TOUCH_EVENT" once per part.
// On the marker overlay it draws the pointer's ray, which the main camera sees end-on as a dot.
class Controller : public engine::Component, public Vorn::GizmoDrawer {
 public:
  static constexpr float kRayLength = 550.f;

  // The tool under the pointer: the item on the object (or a parent of it) that the camera's ray
  // meets first among the _targetlayer colliders; none when it meets nothing, or something that
  // is no tool (logged).
  IItem* selectEntity();
  void drawGizmos(engine::RenderContext& context) override;

  void activate() { _isActive = true; }
  void deactivate() { _isActive = false; }
  bool isActive() const { return _isActive; }

  // Developer keys, read every frame: Left Control with Right Arrow advances the saved progress
  // by one level and reloads the game scene; Left Control with Left Alt reloads it as it is.
  // Each fires on the frame its pair becomes complete, and only while no scene load runs, so
  // holding the keys while the reload fades in advances one level, not one per frame.
  void debugControlSceneWithKeys();

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void onEnableInput(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { _isActive = true; }
  void onDisableInput(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { _isActive = false; }
  void onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { _isActive = true; }
  void onTransitionOff(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { _isFirstTouchEventSent = false; }
  void onPress();

  int _targetlayer = ~0;
  bool _isActive = false;
  bool _isFirstTouchEventSent = false;
  bool _touchIsHeard = false;
  engine::Signal<>::Token _pressToken = 0;
};

}  // namespace VornCore::Gameplay
