// Tween's shortcuts on transforms: each tween targets the transform, so it dies with it.
#include <cmath>
#include <memory>

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"

namespace engine {
namespace {

using Read = Vector3 (Transform::*)() const;
using Write = void (Transform::*)(Vector3);

// Builds a track from a getter and setter pair, so one helper serves position, scale and euler
// angles. The lambdas hold a raw pointer to the transform, which is why every shortcut that uses
// this also calls setTarget().
std::unique_ptr<TweenTrack> vectorTrack(Transform& t, Read read, Write write, Vector3 end, bool shortestTurn = false) {
  Transform* p = &t;
  return std::make_unique<ValueTrack<Vector3>>([p, read] { return (p->*read)(); },
                                               [p, write](Vector3 v) { (p->*write)(v); }, end, shortestTurn);
}

// Animates a single component, chosen by a pointer to a Vector3 member, through the whole-vector
// getter and setter.
std::unique_ptr<TweenTrack> axisTrack(Transform& t, Read read, Write write, float Vector3::*axis, float end) {
  Transform* p = &t;
  return std::make_unique<ValueTrack<float>>([p, read, axis] { return (p->*read)().*axis; },
                                             [p, read, write, axis](float v) {
                                               // The vector is read afresh on every write, so the
                                               // other components keep their current values and
                                               // moveX and moveY can run together on one transform.
                                               Vector3 value = (p->*read)();
                                               value.*axis = v;
                                               (p->*write)(value);
                                             },
                                             end);
}

// The local property that a punch or shake offset is applied to.
enum class Pose { Position, Scale, Rotation };

// Reads the start pose now and returns what shows start + offset (euler degrees for rotation).
std::function<void(Vector3)> offsetWriter(Transform* p, Pose pose, bool snapping = false) {
  switch (pose) {
    case Pose::Position: {
      Vector3 start = p->localPosition();
      // Each call starts from the captured pose, not the current one, so offsets never pile up and
      // a zero offset shows the start again, rounded when snapping.
      return [p, start, snapping](Vector3 offset) {
        Vector3 v = start + offset;
        // Rounds the resulting position, not the offset: start 0.3 plus offset 0.4 shows 1.
        if (snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
        p->setLocalPosition(v);
      };
    }
    case Pose::Scale: {
      Vector3 start = p->localScale();
      // Added, not multiplied: a start scale of 2 with an offset of 0.5 shows 2.5.
      return [p, start](Vector3 offset) { p->setLocalScale(start + offset); };
    }
    case Pose::Rotation: {
      Quaternion start = p->localRotation();
      // The offset is turned into a rotation and multiplied onto the start, rather than added to
      // its euler angles.
      return [p, start](Vector3 offset) { p->setLocalRotation(start * Quaternion::euler(offset)); };
    }
  }
  // Only a value outside the enumerators gets here; calling the empty function would throw
  // std::bad_function_call.
  return {};
}

// Works in two stages. The outer lambda reads the start pose through offsetWriter and returns the
// inner one, which turns eased time into an offset and writes it. The pose is therefore read when
// the outer lambda runs, not when the track is built.
std::unique_ptr<TweenTrack> shapeTrack(Transform& t, Pose pose, std::function<Vector3(float)> offsetAt,
                                       bool snapping = false) {
  Transform* p = &t;
  return std::make_unique<ShapeTrack>([p, pose, offsetAt = std::move(offsetAt), snapping] {
    return [write = offsetWriter(p, pose, snapping), offsetAt](float eased) { write(offsetAt(eased)); };
  });
}

std::unique_ptr<TweenTrack> punchTrack(Transform& t, Pose pose, Vector3 punch, int vibrato, float elasticity) {
  return shapeTrack(t, pose, [=](float e) { return punch * punchWave(e, vibrato, elasticity); });
}

// Moves in a straight line from start to end and adds the hop to y. From y = 0 to 2 with height 1
// and one hop, e = 0.5 gives 1 + 1 = 2. Since jumpArc is 0 at e = 1, the last hop lands on the end
// itself.
std::unique_ptr<TweenTrack> jumpTrack(Transform& t, bool local, Vector3 end, float height, int count) {
  Transform* p = &t;
  return std::make_unique<ShapeTrack>([=] {
    // Start, end and the write below must share one space, so `local` picks both the getter and
    // the setter.
    Vector3 start = local ? p->localPosition() : p->position();
    return [=](float e) {
      Vector3 v = Vector3::lerp(start, end, e);
      v.y += height * jumpArc(e, count);
      local ? p->setLocalPosition(v) : p->setPosition(v);
    };
  });
}

}  // namespace

// The pattern for the shortcuts below: build a track, wrap it with make(), then tie the tween to
// the transform with setTarget().
Tween Tween::move(Transform& t, Vector3 end, float duration) {
  return make(vectorTrack(t, &Transform::position, &Transform::setPosition, end), duration).setTarget(t);
}
Tween Tween::moveX(Transform& t, float end, float duration) {
  return make(axisTrack(t, &Transform::position, &Transform::setPosition, &Vector3::x, end), duration).setTarget(t);
}
Tween Tween::moveY(Transform& t, float end, float duration) {
  return make(axisTrack(t, &Transform::position, &Transform::setPosition, &Vector3::y, end), duration).setTarget(t);
}
// Goes through the local getter and setter, so the end is a local position.
Tween Tween::moveLocal(Transform& t, Vector3 end, float duration) {
  return make(vectorTrack(t, &Transform::localPosition, &Transform::setLocalPosition, end), duration).setTarget(t);
}
Tween Tween::moveLocalX(Transform& t, float end, float duration) {
  return make(axisTrack(t, &Transform::localPosition, &Transform::setLocalPosition, &Vector3::x, end), duration)
      .setTarget(t);
}
Tween Tween::moveLocalY(Transform& t, float end, float duration) {
  return make(axisTrack(t, &Transform::localPosition, &Transform::setLocalPosition, &Vector3::y, end), duration)
      .setTarget(t);
}
Tween Tween::scale(Transform& t, Vector3 end, float duration) {
  return make(vectorTrack(t, &Transform::localScale, &Transform::setLocalScale, end), duration).setTarget(t);
}
// All three axes get the same end, so an uneven start scale finishes even.
Tween Tween::scale(Transform& t, float end, float duration) { return scale(t, Vector3(end, end, end), duration); }
// Passes shortestTurn as true, unlike the position and scale shortcuts, because euler angles wrap
// at 360: 350 to 10 is a turn of 20 degrees, not 340.
Tween Tween::rotate(Transform& t, Vector3 endEuler, float duration) {
  return make(vectorTrack(t, &Transform::eulerAngles, &Transform::setEulerAngles, endEuler, true), duration)
      .setTarget(t);
}
Tween Tween::rotateLocal(Transform& t, Vector3 endEuler, float duration) {
  return make(vectorTrack(t, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, endEuler, true),
              duration)
      .setTarget(t);
}

// Works on the local position, so the punch is a local offset even though move() uses world space.
Tween Tween::punchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return make(punchTrack(t, Pose::Position, punch, vibrato, elasticity), duration).setTarget(t);
}
Tween Tween::punchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return make(punchTrack(t, Pose::Scale, punch, vibrato, elasticity), duration).setTarget(t);
}
// The punch holds euler degrees, applied on top of the start rotation.
Tween Tween::punchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return make(punchTrack(t, Pose::Rotation, punch, vibrato, elasticity), duration).setTarget(t);
}

Tween Tween::shakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut, ShakeRandomness mode) {
  // A shake that is dropped for want of an engine draws nothing, so later draws stay as they were.
  if (!TweenEngine::current()) return make(nullptr, duration);
  ShakePath path({strength, vibrato, randomness, fadeOut, mode}, duration);
  return make(shapeTrack(t, Pose::Position, [path](float e) { return path.at(e); }, snapping), duration)
      .setTarget(t);
}
Tween Tween::shakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut, ShakeRandomness mode) {
  return shakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut,
                       mode);
}
Tween Tween::shakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut, ShakeRandomness mode) {
  if (!TweenEngine::current()) return make(nullptr, duration);
  ShakePath path({strength, vibrato, randomness, fadeOut, mode}, duration);
  return make(shapeTrack(t, Pose::Rotation, [path](float e) { return path.at(e); }), duration).setTarget(t);
}
Tween Tween::shakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut, ShakeRandomness mode) {
  return shakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut, mode);
}

// The end is a world position; jumpLocal differs only in passing true, which makes it a local one.
Tween Tween::jump(Transform& t, Vector3 end, float height, int count, float duration) {
  return make(jumpTrack(t, false, end, height, count), duration).setTarget(t);
}
Tween Tween::jumpLocal(Transform& t, Vector3 end, float height, int count, float duration) {
  return make(jumpTrack(t, true, end, height, count), duration).setTarget(t);
}

}  // namespace engine
