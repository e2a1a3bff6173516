/*
 * Starts tweens on transforms and checks positions, scales and rotations midway and at the end.
 * Time moves only through step(), which takes a number of frames and optionally their length. The
 * expected values fit a default frame of 0.25 seconds, so two steps are half of a one-second tween
 * and all of a half-second one.
 */
#include <vector>

#include "engine/core/Random.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using TransformTweensTest = TweenFixture;

// The default tolerance absorbs rounding; a caller that passes 0 demands the exact value.
void expectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TransformTweensTest, MovesWorkInWorldOrLocalSpaceAndPerAxis) {
  Transform& parent = makeTransform("parent");
  parent.setPosition({10, 0, 0});
  Transform& child = runtime.createObject("child", &parent)->transform();
  Tween::moveLocal(child, {1, 2, 3}, 0.5f);
  step(2);
  // The parent stands at x = 10, so local x = 1 is world x = 11.
  expectNear(child.position(), {11, 2, 3});
  Tween::move(child, {0, 0, 0}, 0.5f);
  step(2);
  expectNear(child.localPosition(), {-10, 0, 0});
  // Two tweens run on one transform at once, x in world space and y in local space. Each must
  // write its own axis only, or one would undo the other's progress.
  Tween::moveX(child, 4, 0.5f);
  Tween::moveLocalY(child, 7, 0.5f);
  step(2);
  expectNear(child.position(), {4, 7, 0});
}

TEST_F(TransformTweensTest, RotationTakesTheShortWayRound) {
  Transform& t = makeTransform();
  t.setLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is +20 degrees, which passes 0 at half time. The long way back
  // would be at 180 then.
  Tween::rotateLocal(t, {0, 0, 10}, 1.f).setEase(Ease::Linear);
  step(2);
  EXPECT_NEAR(t.localEulerAngles().z, 0.f, 1e-3f);
  step(2);
  EXPECT_NEAR(t.localEulerAngles().z, 10.f, 1e-3f);
}

TEST_F(TransformTweensTest, PunchesAndShakesMoveAwayAndEndExactlyAtTheStart) {
  using Make = Tween (*)(Transform&);
  const Make makers[] = {
      [](Transform& t) { return Tween::punchPosition(t, {1, 1, 0}, 1.f); },
      [](Transform& t) { return Tween::punchScale(t, {0.2f, 0.2f, 0.2f}, 1.f, 10, 1.f); },
      [](Transform& t) { return Tween::punchRotation(t, {0, 0, 20}, 1.f, 6, 0.5f); },
      [](Transform& t) {
        return Tween::shakePosition(t, 1.f, Vector3(1, 1, 0), 10, 90.f, false, true, ShakeRandomness::Harmonic);
      },
      [](Transform& t) { return Tween::shakePosition(t, 1.f, Vector3(3, 3, 0), 10, 90.f, true); },
      [](Transform& t) { return Tween::shakeRotation(t, 1.f, 30.f); },
  };
  Transform& t = makeTransform();
  for (std::size_t i = 0; i < std::size(makers); ++i) {
    SCOPED_TRACE(i);
    t.setLocalPosition({1, 2, 3});
    t.setLocalScale({2, 2, 2});
    t.setLocalEulerAngles({0, 0, 30});
    const Vector3 position = t.localPosition();
    const Vector3 scale = t.localScale();
    const Quaternion rotation = t.localRotation();
    Tween tween = makers[i](t);
    bool moved = false;
    // Five frames of 0.17 s reach 0.85 s, still inside the one-second tween. The default frame
    // after the loop passes the end.
    for (int k = 0; k < 5; ++k) {
      step(1, 0.17f);
      moved = moved || !(t.localPosition() == position) || !(t.localScale() == scale) ||
              !(t.localRotation() == rotation);
      // The position makers have no strength in z, and the others do not act on the position, so z
      // must hold throughout.
      EXPECT_FLOAT_EQ(t.localPosition().z, position.z);
    }
    step(1);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(tween.isActive());
    expectNear(t.localPosition(), position);
    expectNear(t.localScale(), scale);
    // q and -q describe the same rotation, hence the absolute value of the dot product.
    EXPECT_NEAR(std::abs(Quaternion::dot(t.localRotation(), rotation)), 1.f, 1e-5f);
  }
}

// Returns the positions after 0.13, 0.26, 0.39 and 0.52 s of a shake made under the given seed.
// The four steps after sampling finish the tween, so it no longer moves the transform when the
// next call starts.
std::vector<Vector3> shakeSamples(TweenFixture& f, Transform& t, std::uint32_t seed) {
  Random::setSeed(seed);
  t.setLocalPosition({0, 0, 0});
  Tween::shakePosition(t, 1.f, 2.f).setEase(Ease::Linear);
  std::vector<Vector3> samples;
  for (int i = 0; i < 4; ++i) {
    f.step(1, 0.13f);
    samples.push_back(t.localPosition());
  }
  f.step(4);
  return samples;
}

TEST_F(TransformTweensTest, ShakesRepeatUnderTheSameSeedAndStayWithinStrength) {
  Transform& t = makeTransform();
  auto first = shakeSamples(*this, t, 7);
  EXPECT_EQ(first, shakeSamples(*this, t, 7));
  EXPECT_NE(first, shakeSamples(*this, t, 8));
  for (Vector3 p : first) {
    EXPECT_LE(std::abs(p.x), 2.f);
    EXPECT_LE(std::abs(p.y), 2.f);
    EXPECT_LE(std::abs(p.z), 2.f);
  }
}

TEST_F(TransformTweensTest, JumpHopsOnTheWayAndLandsOnTheEnd) {
  Transform& t = makeTransform();
  t.setPosition({0, 0, 0});
  Tween::jump(t, {4, 0, 0}, 2.f, 1, 1.f).setEase(Ease::Linear);
  step(2);
  // At half time x has covered 2 of 4 and the single hop is at its full height of 2.
  expectNear(t.position(), {2, 2, 0});
  step(2);
  expectNear(t.position(), {4, 0, 0}, 0.f);
  Tween::jumpLocal(t, {0, 0, 0}, 1.f, 2, 1.f).setEase(Ease::Linear);
  step(1);
  // With two hops in one second, the first peaks at 0.25 s with height 1, while x has gone a
  // quarter of the way from 4 to 0.
  expectNear(t.position(), {3, 1, 0});
}

}  // namespace
}  // namespace engine
