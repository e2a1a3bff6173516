/*
 * Drives one part of a level through its life, from placement to teardown. The terrain doubles as
 * the clip area, whose size places the part and is handed to the outline, gate, clips and
 * generators. Activation collects the child components into lists, and teardown walks the same
 * lists to destroy them. Ball removals reach the part through a signal connection that is open
 * only between the end of one camera transition and the preparations for the next, and each
 * removal rechecks whether the door can still be broken.
 */
#include "game/level/LevelPart.h"

#include <string>

#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "game/balls/BallManager.h"
#include "game/balls/BaseBallGenerator.h"
#include "game/balls/IBallGenerator.h"
#include "game/level/EnvironmentAndColliders.h"
#include "game/level/Gate.h"
#include "game/level/LevelPartBallsController.h"
#include "game/level/MultiplierGate.h"
#include "game/obstacles/Obstacle.h"
#include "game/terrain/BaseClipper.h"
#include "game/terrain/DestructibleTerrain.h"
#include "game/terrain/LevelAreaClipper.h"

using Vorn::VornExtensions;

namespace VornCore {

void LevelPart::initialize(int partIndex, float offset, const LevelPartData& levelPartData) {
  if (!_terrain) _terrain = getComponent<DestructibleTerrain>();
  // Has to be set before setPosition, which returns without moving the part when there is no clip
  // area.
  _clipArea = _terrain.get();
  _levelPartData = levelPartData;
  _runTopClipper = partIndex != 0;
  gameObject().setName(gameObject().name() + "_" + std::to_string(partIndex));
  setPosition(offset);
  if (partIndex != 0) deactivate();
  _ballManager = BallManager::instance();
}

// Centres the part horizontally on x = 0 and puts its origin half a height below the offset: width
// 10, height 16 and offset 20 give (-5, -28).
void LevelPart::setPosition(float offset) {
  IClipArea* area = _clipArea.get();
  if (!area) return;
  transform().setPosition({-area->width() / 2.f, -(area->height() / 2.f + offset), 0.f});
}

float LevelPart::height() const {
  IClipArea* area = _clipArea.get();
  return area ? area->height() : 0.f;
}

void LevelPart::setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->setActive(active);
}

void LevelPart::activate() {
  gameObject().setActive(true);
  if (LevelAreaClipper* area = _levelAreaClipper.get()) area->gameObject().setActive(true);
  if (Gate* gate = _gateController.get()) gate->gameObject().setActive(true);
  setActive(_multiplierGatesParent, true);
  setActive(_generatorsParent, true);
  setActive(_obstaclesParent, true);

  // The lists are rebuilt from scratch, so activating again does not leave duplicates in them.
  _clips.clear();
  for (BaseClipper* clip : gameObject().getComponentsInChildren<BaseClipper>()) _clips.emplace_back(clip);
  _generators.clear();
  for (BaseBallGenerator* generator : gameObject().getComponentsInChildren<BaseBallGenerator>())
    _generators.emplace_back(generator);
  _multiplierGates.clear();
  for (MultiplierGate* gate : gameObject().getComponentsInChildren<MultiplierGate>()) _multiplierGates.emplace_back(gate);
  _obstacles.clear();
  for (Obstacle* obstacle : gameObject().getComponentsInChildren<Obstacle>()) _obstacles.emplace_back(obstacle);

  IClipArea* area = _clipArea.get();
  // Comes before the other initialize calls because the area they receive is this same terrain.
  if (DestructibleTerrain* terrain = _terrain.get()) terrain->initialize();
  if (area) {
    if (LevelAreaClipper* clipper = _levelAreaClipper.get()) clipper->initialize(*area, _runTopClipper);
    if (Gate* gate = _gateController.get()) gate->initialize(this, _levelPartData, *area);
  }
  if (EnvironmentAndColliders* environment = _environmentAndColliders.get()) environment->enableColliders();
  if (LevelPartBallsController* box = _levelPartBallsController.get()) box->initialize();
  if (area) {
    for (const auto& clip : _clips)
      if (IClip* c = clip.get()) c->initialize(*area);
    for (const auto& generator : _generators)
      if (IBallGenerator* g = generator.get()) g->initialize(*area);
  }
  for (const auto& gate : _multiplierGates)
    if (MultiplierGate* g = gate.get()) g->initialize();
  for (const auto& obstacle : _obstacles)
    if (Obstacle* o = obstacle.get()) o->initialize();
}

// Readies the part below the active one so that its terrain and outline show while its gate and
// ball box stay off. activate later switches the gate back on, and the ball box switches itself on
// in its own initialize. Terrain and outline are then initialized a second time, so their
// initialize must tolerate repeated calls.
void LevelPart::preactive() {
  gameObject().setActive(true);
  if (DestructibleTerrain* terrain = _terrain.get()) terrain->initialize();
  if (LevelAreaClipper* clipper = _levelAreaClipper.get()) {
    clipper->gameObject().setActive(true);
    if (IClipArea* area = _clipArea.get()) clipper->initialize(*area, _runTopClipper);
  }
  if (Gate* gate = _gateController.get()) gate->gameObject().setActive(false);
  if (LevelPartBallsController* box = _levelPartBallsController.get()) box->deactivate();
}

void LevelPart::deactivate() { gameObject().setActive(false); }

void LevelPart::preTransitionPreparations() {
  // The door is already broken, so balls removed from here on must not raise NOT_ENOUGH_BALL for
  // this part.
  stopListeningToBallRemovals();
  if (Gate* gate = _gateController.get()) gate->preTransitionPreparations();
}

void LevelPart::onTransitionPreparations() {
  if (Gate* gate = _gateController.get()) gate->onTransitionPreparations();
}

void LevelPart::onTransitionComplete() { startListeningToBallRemovals(); }

void LevelPart::startListeningToBallRemovals() {
  // Dropping any earlier connection first keeps it to one; otherwise the old token would be
  // overwritten and its handler could no longer be disconnected.
  stopListeningToBallRemovals();
  if (BallManager* manager = _ballManager.get())
    _ballRemovedToken = manager->onBallRemoved.connect([this](int remaining) { onBallRemoved(remaining); });
}

void LevelPart::stopListeningToBallRemovals() {
  // Token 0 means not connected. It is reset below even when the manager is already gone, so
  // calling this repeatedly does no harm.
  if (_ballRemovedToken == 0) return;
  if (BallManager* manager = _ballManager.get()) manager->onBallRemoved.disconnect(_ballRemovedToken);
  _ballRemovedToken = 0;
}

void LevelPart::destroyAllItems() {
  // Ball removal can spread over several frames, so the callback holds a reference and looks the
  // part up again instead of relying on a raw pointer. The part's own object goes last, once the
  // ball box reports that it is done.
  engine::Ref<LevelPart> self(this);
  if (LevelPartBallsController* box = _levelPartBallsController.get())
    box->destroyRemainingBallsInLevelPart([self] {
      if (LevelPart* part = self.get()) part->destroy();
    });
  if (LevelAreaClipper* clipper = _levelAreaClipper.get()) clipper->destroy();
  if (Gate* gate = _gateController.get()) gate->destroy();
  for (const auto& clip : _clips)
    if (IClip* c = clip.get()) c->destroy();
  _clips.clear();
  for (const auto& generator : _generators)
    if (IBallGenerator* g = generator.get()) g->destroy();
  _generators.clear();
  for (const auto& gate : _multiplierGates)
    if (MultiplierGate* g = gate.get()) g->destroy(false);
  _multiplierGates.clear();
  for (const auto& obstacle : _obstacles)
    if (Obstacle* o = obstacle.get()) o->destroy();
  _obstacles.clear();
}

void LevelPart::destroy() { gameObject().runtime().destroy(&gameObject()); }

void LevelPart::failIfNotEnoughBalls(int ballCount) {
  Gate* gate = _gateController.get();
  int doorHealth = gate ? gate->health() : 0;
  // Each remaining ball counts for the factor's worth of door health: with factor 2 and health 50,
  // 20 balls give 40 and fail, while 25 give exactly 50 and pass. Without a gate the health is 0,
  // so a product of zero or more cannot fail.
  if (ballCount * _levelPartData.minimumNumberOfBallsFactor < doorHealth) {
    Vorn::Event<Vorn::ObjectPayload> e(Events::NOT_ENOUGH_BALL, Vorn::ObjectPayload(this));
    VornExtensions::dispatchEvent(this, e);
  }
}

void LevelPart::onTookDamage(Gate&, int) {}

void LevelPart::onGateDestroyed(Gate& gate) {
  Vorn::Event<engine::Ref<Gate>> e(Events::GATE_DESTROYED, engine::Ref<Gate>(&gate));
  VornExtensions::dispatchEvent(this, e);
}

// The connected handler captures a raw pointer to this part, so it must be disconnected before the
// part goes away.
void LevelPart::onDestroy() { stopListeningToBallRemovals(); }

void LevelPart::serialize(engine::Archive& ar) {
  ar("_terrain", _terrain);
  ar("_levelAreaClipper", _levelAreaClipper);
  ar("_gateController", _gateController);
  ar("_environmentAndColliders", _environmentAndColliders);
  ar("_levelPartBallsController", _levelPartBallsController);
  ar("_multiplierGatesParent", _multiplierGatesParent);
  ar("_generatorsParent", _generatorsParent);
  ar("_obstaclesParent", _obstaclesParent);
}

}  // namespace VornCore
