/*
 * Looks up animation data and evaluates it at a given time. A controller finds a state by name, a
 * state measures its length from its tracks, and a track turns a time into an interpolated key. No
 * playback position is kept here, so the results depend on the stored data and the arguments
 * alone.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>

#include "engine/serial/Archive.h"

namespace engine {

void AnimationKey::serialize(Archive& ar) {
  ar("time", time);
  ar("value", value);
  ar("color", color);
}

// Writes `out` only on an exact match, so check the result before using it.
bool AnimationTrack::parseProperty(Property& out) const {
  static constexpr std::pair<std::string_view, Property> kNames[] = {{"position", Property::Position},
                                                                     {"scale", Property::Scale},
                                                                     {"rotation", Property::Rotation},
                                                                     {"color", Property::Color}};
  for (auto [name, value] : kNames)
    if (property == name) {
      out = value;
      return true;
    }
  return false;
}

AnimationKey AnimationTrack::sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const AnimationKey& a = keys[i - 1];
    const AnimationKey& b = keys[i];
    // All earlier keys are already behind `time`, so the first b that is not closes the segment:
    // keys at 1 and 3 with time 2 give t = 0.5. If two keys share a time, the earlier one applies
    // at that instant and the later one starts the next segment.
    if (time > b.time) continue;
    float span = b.time - a.time;
    float t = span > 0.f ? (time - a.time) / span : 1.f;
    return {time, Vector3::lerp(a.value, b.value, t), Color::lerp(a.color, b.color, t)};
  }
  return keys.back();
}

void AnimationTrack::serialize(Archive& ar) {
  ar("path", path);
  ar("property", property);
  ar("keys", keys);
}

// Looks at each track's last key only, so keys must be in ascending time order. The result is in
// key time, with `speed` not applied.
float AnimatorState::length() const {
  float longest = 0.f;
  for (const AnimationTrack& track : tracks)
    if (!track.keys.empty()) longest = std::max(longest, track.keys.back().time);
  return longest;
}

void AnimatorState::serialize(Archive& ar) {
  ar("name", name);
  ar("tracks", tracks);
  ar("loop", loop);
  ar("speed", speed);
  ar("next", next);
}

void AnimatorTransition::serialize(Archive& ar) {
  ar("from", from);
  ar("trigger", trigger);
  ar("to", to);
}

// The first of several equal names wins. The pointer leads into `states`, so changing that vector
// can invalidate it.
const AnimatorState* AnimatorController::findState(std::string_view name) const {
  for (const AnimatorState& state : states)
    if (state.name == name) return &state;
  return nullptr;
}

void AnimatorController::serialize(Archive& ar) {
  Asset::serialize(ar);
  ar("defaultState", defaultState);
  ar("states", states);
  ar("transitions", transitions);
}

}  // namespace engine
