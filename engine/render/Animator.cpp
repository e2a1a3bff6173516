/*
 * Runs a small state machine over a controller's states and writes the sampled values to the
 * object and its children. The whole animator state is a state name, a time and a set of triggers;
 * the state is looked up by name in the controller when needed. update() feeds frame time to
 * advance(), which changes state first and poses last, so a new state shows in the same frame.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

namespace engine {

void Animator::start() {
  // A state chosen by play() before start() is kept.
  if (_state.empty() && controller) enter(controller->defaultState);
}

void Animator::update() { advance(Time::deltaTime()); }

const AnimatorState* Animator::current() const {
  return controller && !_state.empty() ? controller->findState(_state) : nullptr;
}

void Animator::enter(const std::string& state) {
  _state = state;
  _time = 0.f;
}

void Animator::play(std::string_view state, float normalizedTime) {
  const AnimatorState* found = controller ? controller->findState(state) : nullptr;
  if (!found) {
    Log::warning("Animator on \"" + gameObject().name() + "\": no state \"" + std::string(state) + "\"");
    return;
  }
  enter(found->name);
  // Must follow enter(), which resets the time to 0.
  _time = normalizedTime * found->length();
}

void Animator::resetTrigger(std::string_view trigger) {
  if (auto found = _triggers.find(trigger); found != _triggers.end()) _triggers.erase(found);
}

float Animator::normalizedTime() const {
  const AnimatorState* state = current();
  float length = state ? state->length() : 0.f;
  // A missing or zero-length state counts as finished, which also avoids dividing by zero.
  return length > 0.f ? _time / length : 1.f;
}

void Animator::advance(float seconds) {
  if (!controller) return;
  for (const AnimatorTransition& transition : controller->transitions) {
    // An empty from matches whatever state is current, including the transition's own target,
    // which then restarts.
    if (!transition.from.empty() && transition.from != _state) continue;
    auto trigger = _triggers.find(transition.trigger);
    if (trigger == _triggers.end()) continue;
    _triggers.erase(trigger);
    enter(transition.to);
    // One transition per call; other set triggers wait for a later advance().
    break;
  }
  const AnimatorState* state = current();
  if (!state) return;
  _time += seconds * state->speed;
  float length = state->length();
  if (!state->loop && _time >= length && !state->next.empty() && controller->findState(state->next)) {
    // Time past the end carries over. With both speeds 1 and a length of 0.5, reaching 0.55 starts
    // the next state at 0.05.
    float over = _time - length;
    enter(state->next);
    state = current();
    _time = over * state->speed;
  }
  float at = _time;
  // Only the sampling time wraps; _time keeps growing so that normalizedTime() can pass 1. The
  // length check keeps fmod from returning NaN.
  if (state->loop && length > 0.f) at = std::fmod(_time, length);
  pose(*state, at);
}

void Animator::pose(const AnimatorState& state, float time) {
  for (const AnimationTrack& track : state.tracks) {
    AnimationTrack::Property property;
    // Tracks with an unreadable property, no keys or no matching child are skipped, and the rest
    // still pose.
    if (!track.parseProperty(property) || track.keys.empty()) continue;
    Transform* target = track.path.empty() ? &transform() : transform().find(track.path);
    if (!target) continue;
    AnimationKey key = track.sample(time);
    switch (property) {
      case AnimationTrack::Property::Position: target->setLocalPosition(key.value); break;
      case AnimationTrack::Property::Scale: target->setLocalScale(key.value); break;
      case AnimationTrack::Property::Rotation: target->setLocalEulerAngles(key.value); break;
      case AnimationTrack::Property::Color:
        if (auto* sprite = target->gameObject().getComponent<SpriteRenderer>()) sprite->color = key.color;
        break;
    }
  }
}

void Animator::serialize(Archive& ar) { ar("controller", controller); }

}  // namespace engine
