#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/serial/Asset.h"

namespace engine {

// One key of a track: `value` for position, scale and rotation (Euler degrees), `color` for colour.
struct AnimationKey {
  float time = 0.f;
  Vector3 value;
  Color color = Color::white();

  void serialize(Archive& ar);
};

// A property of the animated object, or of the child at `path` ("Body/Lid"), keyed over time
// and interpolated linearly; before the first key it holds the first, after the last the last.
struct AnimationTrack {
  enum class Property { Position, Scale, Rotation, Color };

  std::string path;
  std::string property = "position";  // "position", "scale", "rotation" or "color"
  std::vector<AnimationKey> keys;

  // False for a property name this engine does not animate.
  bool parseProperty(Property& out) const;
  AnimationKey sample(float time) const;

  void serialize(Archive& ar);
};

struct AnimatorState {
  std::string name;
  std::vector<AnimationTrack> tracks;
  bool loop = false;
  float speed = 1.f;
  std::string next;  // entered when a non-looping state ends; empty to hold the last pose

  // The time of the last key over all tracks.
  float length() const;

  void serialize(Archive& ar);
};

// A trigger moves the animator from `from` (empty: any state) to `to`.
struct AnimatorTransition {
  std::string from;
  std::string trigger;
  std::string to;

  void serialize(Archive& ar);
};

// The states and transitions animators share, loaded as a data asset (type "AnimatorController").
class AnimatorController : public Asset {
 public:
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* findState(std::string_view name) const;

  void serialize(Archive& ar) override;
};

}  // namespace engine
