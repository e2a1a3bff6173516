/*
 * Turns calls on a tween handle into changes on the node that the bound engine holds for its id.
 * The settings, callbacks and controls go through edit, which looks the node up afresh for each
 * call, while the queries do their own lookup and fall back to false or zero. The factories wrap
 * getters and setters in a track, have the engine create a node and hand back a handle to it. No
 * value moves in the factories; the engine's update does that later.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/services/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// Runs change only if the lookup yields a node. With timing set, findFree also rejects a tween
// nested in a sequence and logs what; a dead handle is skipped silently. The handle is returned
// either way, so a chain carries on as no-ops.
template <class F>
Tween& Tween::edit(const char* what, bool timing, F&& change) {
  TweenEngine* engine = TweenEngine::current();
  if (!engine) return *this;
  if (auto* n = timing ? engine->findFree(_id, what) : engine->find(_id)) change(*engine, *n);
  return *this;
}

// ---- settings

Tween& Tween::setEase(Ease ease) {
  return edit("setEase", false, [&](TweenEngine&, auto& n) {
    n.ease = ease;
    // applyAt prefers a curve over the named ease, so a curve left in place would hide the new
    // ease.
    n.curve = nullptr;
  });
}

Tween& Tween::setEase(EaseCurve curve) {
  // The named ease stays stored and takes over again if the curve given here is empty.
  return edit("setEase", false, [&](TweenEngine&, auto& n) { n.curve = std::move(curve); });
}

Tween& Tween::setLoops(int count, LoopType type) {
  return edit("setLoops", true, [&](TweenEngine&, auto& n) {
    // Any negative count becomes -1, and 0 is raised to 1, so a tween plays at least once: -5
    // gives -1, 0 gives 1, 3 stays 3.
    n.loops = count < 0 ? -1 : std::max(count, 1);
    n.loopType = type;
  });
}

Tween& Tween::setDelay(float seconds) {
  return edit("setDelay", true, [&](TweenEngine& engine, auto& n) {
    // A rewind does not clear started, so after the first start the delay stays fixed even for a
    // rewound tween.
    if (n.started) {
      engine.warn("[Tween::setDelay] ignored: the tween already started");
      return;
    }
    n.delay = std::max(seconds, 0.f);
    n.delayLeft = n.delay;
  });
}

Tween& Tween::setRelative(bool relative) {
  return edit("setRelative", false, [&](TweenEngine&, auto& n) { n.relative = relative; });
}

Tween& Tween::setUpdate(bool isIndependentUpdate) {
  return edit("setUpdate", true, [&](TweenEngine&, auto& n) { n.independent = isIndependentUpdate; });
}

Tween& Tween::setTarget(const Object& target) {
  // The id is stored instead of a pointer, so the engine can still ask whether the object lives
  // after it has been destroyed.
  return edit("setTarget", false, [&](TweenEngine&, auto& n) { n.target = target.id(); });
}

Tween& Tween::setLink(const Object& object) {
  return edit("setLink", false, [&](TweenEngine&, auto& n) { n.link = object.id(); });
}

Tween& Tween::setAutoKill(bool autoKill) {
  // The flag is read when the tween finishes; turning it on for a tween that has already completed
  // does not kill it.
  return edit("setAutoKill", false, [&](TweenEngine&, auto& n) { n.autoKill = autoKill; });
}

// Finds the track's value type by trying the four casts in turn. An empty value fits all four
// types, which is why from() can pass float as a placeholder. A node without a track, such as a
// delayed call or a sequence, fails each cast and ends in the error. The relative flag is taken as
// it stands now, so setRelative has to come before from to count here.
template <class T>
Tween& Tween::fromValue(std::optional<T> value) {
  return edit("from", false, [&](TweenEngine& engine, auto& n) {
    if (n.started) {
      engine.warn("[Tween::from] ignored: the tween already started");
      return;
    }
    if (!engine.targetsAlive(n)) return;
    auto tryTrack = [&]<class U>(U*) {
      auto* track = dynamic_cast<ValueTrack<U>*>(n.track.get());
      if (!track) return false;
      if (!value) {
        track->from(std::nullopt, n.relative);
      } else if constexpr (std::is_same_v<T, U>) {
        track->from(*value, n.relative);
      } else if constexpr (std::is_same_v<T, float> && std::is_same_v<U, Vector3>) {
        // Spelt with U so the branch stays dependent: clang checks a discarded branch otherwise.
        track->from(U(*value, *value, *value), n.relative);
      } else if constexpr (std::is_same_v<T, float> && std::is_same_v<U, Vector2>) {
        track->from(U(*value, *value), n.relative);
      } else {
        return false;
      }
      return true;
    };
    if (!(tryTrack((float*)nullptr) || tryTrack((Vector2*)nullptr) || tryTrack((Vector3*)nullptr) ||
          tryTrack((Color*)nullptr)))
      Log::error("[Tween::from] the from-value does not fit this tween");
  });
}

Tween& Tween::from() { return fromValue<float>(std::nullopt); }
Tween& Tween::from(float value) { return fromValue<float>(value); }
Tween& Tween::from(Vector2 value) { return fromValue<Vector2>(value); }
Tween& Tween::from(Vector3 value) { return fromValue<Vector3>(value); }
Tween& Tween::from(Color value) { return fromValue<Color>(value); }

// ---- callbacks

Tween& Tween::onStart(Callback callback) {
  return edit("onStart", false, [&](TweenEngine&, auto& n) { n.onStart = std::move(callback); });
}
Tween& Tween::onUpdate(Callback callback) {
  return edit("onUpdate", false, [&](TweenEngine&, auto& n) { n.onUpdate = std::move(callback); });
}
Tween& Tween::onStepComplete(Callback callback) {
  return edit("onStepComplete", false, [&](TweenEngine&, auto& n) { n.onStepComplete = std::move(callback); });
}
Tween& Tween::onComplete(Callback callback) {
  return edit("onComplete", false, [&](TweenEngine&, auto& n) { n.onComplete = std::move(callback); });
}
Tween& Tween::onKill(Callback callback) {
  return edit("onKill", false, [&](TweenEngine&, auto& n) { n.onKill = std::move(callback); });
}

// ---- control

void Tween::kill(bool complete) {
  edit("kill", true, [&](TweenEngine& engine, auto& n) { engine.killNode(n, complete); });
}

void Tween::complete() {
  edit("complete", true, [&](TweenEngine& engine, auto& n) {
    // An endless tween has an infinite total and no end to jump to, so the call does nothing.
    if (n.completed || !std::isfinite(n.total())) return;
    // Raised before goTo reads it: a goTo already running for this node, when called from a
    // callback, sees the change and stops, while the new one runs through.
    ++n.version;
    n.delayLeft = 0;
    engine.goTo(n, n.total());
  });
}

void Tween::rewind(bool includeDelay) {
  edit("rewind", true, [&](TweenEngine& engine, auto& n) { engine.rewindNode(n, includeDelay); });
}

void Tween::restart(bool includeDelay) {
  edit("restart", true, [&](TweenEngine& engine, auto& n) {
    engine.rewindNode(n, includeDelay);
    // rewindNode leaves the tween paused, so this has to follow it.
    n.paused = false;
  });
}

void Tween::pause() {
  edit("pause", true, [](TweenEngine&, auto& n) { n.paused = true; });
}

void Tween::play() {
  // Clears the pause and nothing else; a completed tween still stands until it is rewound, because
  // update skips it.
  edit("play", true, [](TweenEngine&, auto& n) { n.paused = false; });
}

// ---- queries

bool Tween::isActive() const {
  TweenEngine* engine = TweenEngine::current();
  return engine && engine->find(_id);
}

bool Tween::isPlaying() const {
  TweenEngine* engine = TweenEngine::current();
  auto* n = engine ? engine->find(_id) : nullptr;
  return n && !n->paused && !n->completed;
}

bool Tween::isComplete() const {
  TweenEngine* engine = TweenEngine::current();
  auto* n = engine ? engine->find(_id) : nullptr;
  return n && n->completed;
}

float Tween::elapsed(bool includeLoops) const {
  TweenEngine* engine = TweenEngine::current();
  auto* n = engine ? engine->find(_id) : nullptr;
  if (!n) return 0.f;
  if (includeLoops) return float(n->position);
  // Takes off the loops before the current one: at position 5 with 2 s loops, loop 2 (counted from
  // 0) is running and the result is 5 - 4 = 1.
  return float(n->position - double(n->loopAt(n->position)) * n->duration);
}

float Tween::duration(bool includeLoops) const {
  TweenEngine* engine = TweenEngine::current();
  auto* n = engine ? engine->find(_id) : nullptr;
  if (!n) return 0.f;
  return includeLoops ? float(n->total()) : n->duration;
}

int Tween::completedLoops() const {
  TweenEngine* engine = TweenEngine::current();
  auto* n = engine ? engine->find(_id) : nullptr;
  return n ? n->completedLoops : 0;
}

Wait Tween::waitForCompletion() const {
  // The lambda holds its own copy of the handle, so the wait does not depend on the caller's. The
  // isActive test ends the wait for killed tweens, including those killed automatically on
  // completion; a paused tween keeps it waiting.
  return waitUntil([tween = *this] { return !tween.isActive() || tween.isComplete(); });
}

// ---- factories

Tween Tween::make(std::unique_ptr<TweenTrack> track, float duration) {
  TweenEngine* engine = TweenEngine::current();
  if (!engine) {
    Log::error("[Tween] no TweenEngine bound: the tween is dropped");
    // An empty handle has generation 0, which find rejects, so chained calls on it do nothing.
    return {};
  }
  return Tween(engine->create(std::move(track), duration, false));
}

Tween Tween::toAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                     float duration) {
  return to<float>([getter] { return getter().a; },
                   [getter, setter](float alpha) { setter(getter().withAlpha(alpha)); }, endAlpha, duration);
}

Tween Tween::value(float start, float end, float duration, std::function<void(float)> onValue) {
  // Getter and setter are separate closures and must see the same number, so it lives in a shared
  // cell that both own.
  auto current = std::make_shared<float>(start);
  return to<float>([current] { return *current; },
                   [current, onValue = std::move(onValue)](float v) {
                     *current = v;
                     if (onValue) onValue(v);
                   },
                   end, duration);
}

Tween Tween::delayedCall(float seconds, Callback callback, bool ignoreTimeScale) {
  // The wait is the tween's duration, not its delay, and the callback is its onComplete.
  // Completing the tween early therefore runs the callback early, while a plain kill drops it.
  return make(nullptr, std::max(seconds, 0.f)).setUpdate(ignoreTimeScale).onComplete(std::move(callback));
}

Sequence Tween::sequence() {
  TweenEngine* engine = TweenEngine::current();
  if (!engine) {
    Log::error("[Tween] no TweenEngine bound: the sequence is dropped");
    return {};
  }
  // Starts with zero duration and no track; a sequence moves its items instead of a value.
  return Sequence(engine->create(nullptr, 0.f, true));
}

int Tween::killAll(const Object& target, bool complete) {
  TweenEngine* engine = TweenEngine::current();
  return engine ? engine->kill(target.id(), complete) : 0;
}

bool Tween::isTweening(const Object& target) {
  TweenEngine* engine = TweenEngine::current();
  return engine && engine->isTweening(target.id());
}

}  // namespace engine
