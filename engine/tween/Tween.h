#pragma once

// Tweens: a weak handle to one running tween, and the factories that make them.
//
// Sections
//   handle       settings (fluent, before the tween starts), callbacks, control, queries
//   factories    getter/setter tweens, member-property helper, delayed calls, sequences
//   shortcuts    transform moves, scale, rotation, punch, shake, jump
//
// Every factory registers the tween with the bound TweenEngine (TweenEngine::current()); it
// starts at the engine's next update, reading its start values then. A handle is an id plus a
// generation: once the tween is killed or completed it reads as inactive, every call on it is a
// no-op, and it never aliases a later tween.
//
// Other folders add shortcuts for their own classes with Tween::property, e.g. in engine/ui:
//   Tween fade(CanvasGroup& g, float alpha, float duration) {
//     return Tween::property(g, &CanvasGroup::alpha, &CanvasGroup::setAlpha, alpha, duration);
//   }
// The tween is then tied to `g`'s life like every shortcut here.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/MotionCurves.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class Sequence;
class Transform;

// Restart: every loop from the start. Yoyo: every other loop backwards. Incremental: each loop
// goes on from where the last ended (tweens; a sequence treats it as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

struct TweenId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 means "no tween"
  friend bool operator==(const TweenId&, const TweenId&) = default;
};

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(TweenId id) : _id(id) {}
  TweenId id() const { return _id; }

  // ---- settings; each returns the tween for chaining. Ignored (logged) inside a sequence
  // for the timing ones, which the sequence owns.
  Tween& setEase(Ease ease);
  Tween& setEase(EaseCurve curve);
  // count -1 loops forever.
  Tween& setLoops(int count, LoopType type = LoopType::Restart);
  // Seconds before the first start; once only, loops do not repeat it.
  Tween& setDelay(float seconds);
  // The end value is an offset from the start value read when the tween starts.
  Tween& setRelative(bool relative = true);
  // true: unscaled time (runs on while the time scale is 0). Default scaled.
  Tween& setUpdate(bool isIndependentUpdate);
  // Killed silently (no callback) once the object is destroyed; shortcuts set their target.
  Tween& setTarget(const Object& target);
  Tween& setLink(const Object& object);
  // Off: a completed tween stays (inactive in time) until killed, so it can be rewound.
  Tween& setAutoKill(bool autoKill);
  // From-values, applied at once: from() swaps ends (starts at the end value, goes to the
  // current value); from(value) starts at value and goes to the end value. The value's type
  // must be the tween's (a float sets every axis of a Vector3 tween).
  Tween& from();
  Tween& from(float value);
  Tween& from(Vector2 value);
  Tween& from(Vector3 value);
  Tween& from(Color value);

  // ---- callbacks (one of each; setting again replaces)
  Tween& onStart(Callback callback);     // once, when it first starts (after the delay)
  Tween& onUpdate(Callback callback);    // after every step that moved it
  Tween& onStepComplete(Callback callback);  // at the end of every loop
  Tween& onComplete(Callback callback);  // once it reaches its end
  Tween& onKill(Callback callback);      // when it is killed, completed or not

  // ---- control
  // complete: jump to the end first (firing onComplete), then kill. Infinite loops never complete.
  void kill(bool complete = false);
  void complete();
  // Back to the start values, paused; includeDelay also waits the delay again when played.
  void rewind(bool includeDelay = true);
  void restart(bool includeDelay = true);
  void pause();
  void play();

  // ---- queries
  bool isActive() const;
  bool isPlaying() const;
  bool isComplete() const;
  // Seconds played, without the delay; includeLoops counts earlier loops too.
  float elapsed(bool includeLoops = true) const;
  // One loop, or all loops (infinity when endless).
  float duration(bool includeLoops = true) const;
  int completedLoops() const;
  // For a routine: `co_await tween.waitForCompletion();` resumes once it completed or died.
  Wait waitForCompletion() const;

  // ---- factories
  template <TweenValue T>
  static Tween to(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                  T endValue, float duration) {
    return make(std::make_unique<ValueTrack<T>>(std::move(getter), std::move(setter), endValue), duration);
  }
  // The alpha of a colour property only.
  static Tween toAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                       float duration);
  // A bare value from `start` to `end`, handed to `onValue` at each step.
  static Tween value(float start, float end, float duration, std::function<void(float)> onValue);
  // A property of an engine object through its getter and setter members; the tween is tied
  // to the object's life. See the header comment for the pattern.
  template <class Owner, class Getter, class Setter, TweenValue T>
    requires std::derived_from<Owner, Object>
  static Tween property(Owner& owner, Getter getter, Setter setter, T endValue, float duration) {
    Owner* o = &owner;
    return to<T>([o, getter] { return T(std::invoke(getter, *o)); }, [o, setter](T v) { std::invoke(setter, *o, v); },
                 endValue, duration)
        .setTarget(owner);
  }
  // Runs `callback` after `seconds`; a 0 s call runs at the next tween update, never at once.
  static Tween delayedCall(float seconds, Callback callback, bool ignoreTimeScale = true);
  static Sequence sequence();

  // ---- shortcuts on transforms; each targets the transform
  static Tween move(Transform& t, Vector3 end, float duration);
  static Tween moveX(Transform& t, float end, float duration);
  static Tween moveY(Transform& t, float end, float duration);
  static Tween moveLocal(Transform& t, Vector3 end, float duration);
  static Tween moveLocalX(Transform& t, float end, float duration);
  static Tween moveLocalY(Transform& t, float end, float duration);
  static Tween scale(Transform& t, Vector3 end, float duration);
  static Tween scale(Transform& t, float end, float duration);
  // Euler degrees, each axis the short way round.
  static Tween rotate(Transform& t, Vector3 endEuler, float duration);
  static Tween rotateLocal(Transform& t, Vector3 endEuler, float duration);
  // Local position, local scale, local rotation (euler degrees) punched and back.
  static Tween punchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
  static Tween punchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
  static Tween punchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
  // Local position / local rotation (strength in degrees); snapping rounds to whole units.
  static Tween shakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.f,
                             bool snapping = false, bool fadeOut = true,
                             ShakeRandomness mode = ShakeRandomness::Full);
  static Tween shakePosition(Transform& t, float duration, float strength = 1.f, int vibrato = 10,
                             float randomness = 90.f, bool snapping = false, bool fadeOut = true,
                             ShakeRandomness mode = ShakeRandomness::Full);
  static Tween shakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.f,
                             bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
  static Tween shakeRotation(Transform& t, float duration, float strength = 90.f, int vibrato = 10,
                             float randomness = 90.f, bool fadeOut = true,
                             ShakeRandomness mode = ShakeRandomness::Full);
  // `count` hops of `height` (world up) on the way to `end`.
  static Tween jump(Transform& t, Vector3 end, float height, int count, float duration);
  static Tween jumpLocal(Transform& t, Vector3 end, float height, int count, float duration);

  // ---- every tween of an object (its target or link); nested tweens of sequences excluded
  static int killAll(const Object& target, bool complete = false);
  static bool isTweening(const Object& target);

 protected:
  static Tween make(std::unique_ptr<TweenTrack> track, float duration);

 private:
  // Runs `change` on the live tween; timing changes are refused inside a sequence.
  template <class F>
  Tween& edit(const char* what, bool timing, F&& change);
  template <class T>
  Tween& fromValue(std::optional<T> value);

  TweenId _id;
};

}  // namespace engine
