#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays the states of an AnimatorController on its object: every frame it takes the first
// transition whose trigger is set (consuming that trigger), advances the state's time and
// poses the tracks (local position, scale, rotation; colour of a SpriteRenderer). A non-looping
// state that reaches its end enters its `next` state or holds its last pose. Triggers no
// transition uses stay set, as they would in the original engine.
class Animator : public Component {
 public:
  Ref<AnimatorController> controller;

  // Enters state at normalizedTime (0..1 of its length); unknown names are logged and ignored.
  void play(std::string_view state, float normalizedTime = 0.f);
  void setTrigger(std::string_view trigger) { _triggers.insert(std::string(trigger)); }
  void resetTrigger(std::string_view trigger);
  bool isTriggerSet(std::string_view trigger) const { return _triggers.contains(trigger); }
  // Runs the animator by seconds now: advance(0) snaps the pose to the current time.
  void advance(float seconds);

  const std::string& currentState() const { return _state; }
  // Seconds into the current state.
  float stateTime() const { return _time; }
  // 0..1 through the current state's length (beyond 1 for a looping state's later passes).
  float normalizedTime() const;

  void serialize(Archive& ar) override;

 protected:
  void start() override;
  void update() override;

 private:
  const AnimatorState* current() const;
  void enter(const std::string& state);
  void pose(const AnimatorState& state, float time);

  std::string _state;
  float _time = 0.f;
  std::set<std::string, std::less<>> _triggers;
};

}  // namespace engine
