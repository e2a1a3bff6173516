#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The kinds of value a getter/setter tween can drive.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                     std::is_same_v<T, Color>;

// What a tween moves: reads its start at the tween's start, then shows the pose at each eased
// time. Engine-internal; game code reaches tracks through Tween's factories.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  // Reads the start values; runs once, when the tween starts (unless from() already did).
  virtual void capture(bool relative) = 0;
  // Shows the value at eased fraction `eased`; `cycle` counts completed incremental loops.
  virtual void apply(float eased, int cycle) = 0;
};

namespace tween_detail {

inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// Keeps each axis of an euler change within half a turn, so rotations take the short way.
inline Vector3 shortestTurn(Vector3 change) {
  auto wrap = [](float a) { return a - 360.f * std::round(a / 360.f); };
  return {wrap(change.x), wrap(change.y), wrap(change.z)};
}

}  // namespace tween_detail

// A value read and written through a getter and a setter, from a start to an end.
template <TweenValue T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T end, bool shortestTurn = false)
      : _get(std::move(getter)), _set(std::move(setter)), _end(end), _shortestTurn(shortestTurn) {}

  void capture(bool relative) override {
    if (_captured) return;
    _start = _get();
    finish(relative ? _start + _end : _end);
  }

  // Starts at `from` (or at the end value when empty) and heads for the current value or, with
  // an explicit `from`, for the end value. Shown at once.
  void from(std::optional<T> value, bool relative) {
    using tween_detail::operator+;
    T current = _get();
    T end = relative ? current + _end : _end;
    if (value) {
      _start = relative ? current + *value : *value;
      finish(end);
    } else {
      _start = end;
      finish(current);
    }
    _set(_start);
  }

  void apply(float eased, int cycle) override {
    using tween_detail::operator+;
    using tween_detail::operator*;
    _set(_start + _change * (float(cycle) + eased));
  }

 private:
  void finish(T end) {
    using tween_detail::operator-;
    _change = end - _start;
    if constexpr (std::is_same_v<T, Vector3>)
      if (_shortestTurn) _change = tween_detail::shortestTurn(_change);
    _captured = true;
  }

  std::function<T()> _get;
  std::function<void(T)> _set;
  T _end;
  T _start{};
  T _change{};
  bool _shortestTurn;
  bool _captured = false;
};

// A shape played from the start pose (punch, shake, jump): `begin` reads the start pose and
// returns what shows the pose at an eased time.
class ShapeTrack final : public TweenTrack {
 public:
  using Begin = std::function<std::function<void(float)>()>;
  explicit ShapeTrack(Begin begin) : _begin(std::move(begin)) {}

  void capture(bool) override {
    if (!_show) _show = _begin();
  }
  void apply(float eased, int) override { _show(eased); }

 private:
  Begin _begin;
  std::function<void(float)> _show;
};

}  // namespace engine
