/*
 * Carves a round pocket and fills it with pooled balls, spawned over successive frames by a
 * routine. The clipper, manager and ball list are set up before the base initialize, because that
 * call reaches generateBalls, which starts the routine using them. Regenerate clears the
 * remembered balls and starts a new batch.
 */
#include "game/balls/CircleBallGenerator.h"

#include "engine/routine/Wait.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "framework/extensions/GizmosExtensions.h"
#include "framework/extensions/TrigonometryUtils.h"
#include "framework/helpers/AppConstants.h"
#include "framework/pooling/ObjectPooler.h"
#include "game/balls/Ball.h"
#include "game/balls/BallManager.h"

namespace VornCore {

void CircleBallGenerator::initialize(IClipArea& clipArea) {
  // The cast yields null for an empty reference as well as for another clipper type; either way
  // ball generation still goes ahead.
  _circleClipper = dynamic_cast<AwakeCircleClipper*>(_clipper.get());
  if (AwakeCircleClipper* pocket = _circleClipper.get()) {
    pocket->setRadius(_radius);
    pocket->clip();
  } else {
    engine::Log::error("[CircleBallGenerator::initialize] '" + gameObject().name() +
                       "' needs an AwakeCircleClipper as its clipper; no pocket is carved");
  }
  _ballManager = BallManager::instance();
  _debugBallList.clear();
  BaseBallGenerator::initialize(clipArea);
}

void CircleBallGenerator::generateBalls() {
  // Stops an unfinished run, so two routines never add balls side by side and overshoot the count.
  if (_generateCoroutine.valid()) stopRoutine(_generateCoroutine);
  _generateCoroutine = {};
  if (!_instantGeneration) _generateCoroutine = startRoutine(C_GenerateBalls());
}

engine::Routine CircleBallGenerator::C_GenerateBalls() {
  const engine::Template* prefab = _ballPrefab.get();
  // Spacing follows the prefab's x scale: 0.25 gives 0.5, and no prefab gives 2. The offsets are
  // computed once while the loop rereads _ballCount, so the count must not grow during a run.
  float spiral = 2.f * (prefab ? prefab->root().scale.x : 1.f);
  const std::vector<engine::Vector2> offsets = TrigonometryUtils::randomCircle_GoldenRatio2D(_ballCount, spiral);
  for (int i = 0; i < _ballCount; ++i) {
    if (Ball* ball = ObjectPooler::Spawn<Ball>(Entity::Ball, engine::Vector3::zero())) {
      BallManager* manager = _ballManager.get();
      ball->initialize(manager, false, {});
      if (manager) manager->add(*ball);
      engine::Vector2 offset = offsets[std::size_t(i)];
      ball->transform().setPosition(transform().position() + engine::Vector3{offset.x, offset.y, 0.f});
      _debugBallList.emplace_back(ball);
    }
    // Outside the spawn check, so a failed spawn also uses up its frame.
    co_await engine::nextFrame();
  }
}

void CircleBallGenerator::Regenerate() {
  // Walks a copy, so the list may change while destroy runs.
  for (const auto& b : std::vector(_debugBallList))
    if (IBall* ball = b.get()) ball->destroy(false);
  _debugBallList.clear();
  generateBalls();
}

void CircleBallGenerator::OnDrawArea(engine::RenderContext& context) {
  Vorn::GizmosExtensions::DrawWireSphere(context, transform().position(), _radius, engine::Quaternion::identity(), _color);
}

void CircleBallGenerator::serialize(engine::Archive& ar) {
  BaseBallGenerator::serialize(ar);
  ar("_radius", _radius);
  ar("_waitForGeneration", _waitForGeneration);
  ar("_instantGeneration", _instantGeneration);
}

}  // namespace VornCore
