// A level part in play: 500 balls falling through a multiplier gate and coming to rest in a hall
// dug into the part, with the part's door, its platform offering a drill, and a saw beside the
// hall. Each benchmark builds the scene afresh (the same state every time: the game's runs repeat
// exactly) and runs kSteps from it. PhysicsStep steps our world (the Box2D step plus transform
// sync and the contact notices delivered to balls, gates, the door and the obstacles) and, in
// turn, a raw Box2D world holding copies of the same bodies and shapes taken at the start:
// raw_us, engine_us and their ratio.
// WholeFrameWithoutDrawing is the whole frame from the same start.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>

#include "engine/physics2d/internal/Box2DWorld.h"
#include "game/data/ItemSO.h"
#include "game/level/Gate.h"
#include "game/level/LevelPart.h"
#include "game/level/MultiplierGate.h"
#include "game/terrain/AwakeRectClipper.h"
#include "game/terrain/DestructibleTerrain.h"
#include "tests/support/GameplayWorld.h"
#include "SideBySide.h"

namespace {

constexpr int kBalls = 500;
constexpr int kSteps = 600;
constexpr float kStep = 0.02f;

struct Scene {
  test::GameplayWorld world;
  VornCore::LevelPart* part = nullptr;

  Scene() {
    engine::GameObject* object = world.instantiate("templates/LevelPart.json");
    part = object->getComponent<VornCore::LevelPart>();
    // A gate the balls fall through in the hall (processing each ball, copying none, so the count
    // stays put) and a saw in the ground beside it.
    place("templates/MultiplierGateX2.json", "MultiplierGates", {5.f, 7.f, 0.f});
    place("templates/Saw.json", "Obstacles", {5.f, 3.f, 0.f});
    for (auto* gate : object->getComponentsInChildren<VornCore::MultiplierGate>(true)) engine::setField(*gate, "_value", 1);
    VornCore::LevelPartData data;
    data.doorHealth = 1000000;
    data.itemsSO = {world.assets.load<VornCore::ItemSO>("data/items/Drill.json")};  // a part offers tools
    part->initialize(0, 0.f, data);
    part->activate();
    part->onTransitionComplete();
    // The hall the balls fall into, as a player would have dug it.
    engine::GameObject* hall = world.runtime.createObject("Hall", &object->transform());
    hall->transform().setLocalPosition({5.f, 9.f, 0.f});
    auto shape = hall->addComponent<VornCore::AwakeRectClipper>();
    shape->setSize(8.f, 8.f);
    shape->initialize(*part->clipArea());
    shape->clip();
    for (int i = 0; i < kBalls; ++i)
      world.spawnBall(object->transform().transformPoint({1.4f + 0.36f * float(i % 20), 7.5f + 0.36f * float(i / 20), 0.f}));
    world.seconds(1.f);  // falling, the first ones already resting
  }

  void place(const char* path, const char* parent, engine::Vector3 local) {
    engine::Transform* under = part->transform().find(parent);
    engine::GameObject* piece = world.instantiate(path);
    piece->transform().setParent(under, false);
    piece->transform().setLocalPosition(local);
  }
};


// A Box2D world with copies of every body, fixture and revolute joint of ours.
std::unique_ptr<b2World> copyOf(b2World& source) {
  auto copy = std::make_unique<b2World>(source.GetGravity());
  std::unordered_map<const b2Body*, b2Body*> bodies;
  for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    def.gravityScale = b->GetGravityScale();
    def.fixedRotation = b->IsFixedRotation();
    def.awake = b->IsAwake();
    def.enabled = b->IsEnabled();
    b2Body* made = copy->CreateBody(&def);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fixture;
      fixture.shape = f->GetShape();
      fixture.density = f->GetDensity();
      fixture.friction = f->GetFriction();
      fixture.restitution = f->GetRestitution();
      fixture.isSensor = f->IsSensor();
      fixture.filter = f->GetFilterData();
      made->CreateFixture(&fixture);
    }
    b2MassData mass;
    b->GetMassData(&mass);
    made->SetMassData(&mass);
    bodies[b] = made;
  }
  for (b2Joint* j = source.GetJointList(); j; j = j->GetNext()) {
    if (j->GetType() != e_revoluteJoint) continue;
    auto* revolute = static_cast<b2RevoluteJoint*>(j);
    b2RevoluteJointDef def;
    def.bodyA = bodies[j->GetBodyA()];
    def.bodyB = bodies[j->GetBodyB()];
    def.localAnchorA = revolute->GetLocalAnchorA();
    def.localAnchorB = revolute->GetLocalAnchorB();
    def.referenceAngle = revolute->GetReferenceAngle();
    copy->CreateJoint(&def);
  }
  return copy;
}

b2World& ourBox2D() { return engine::Physics2D::current()->world().world; }

void BM_PhysicsStep(benchmark::State& state) {
  Scene s;
  std::unique_ptr<b2World> raw = copyOf(ourBox2D());
  bench::SideBySide timing;
  for (auto _ : state) {
    timing.raw([&] { raw->Step(kStep, engine::Physics2D::kVelocityIterations, engine::Physics2D::kPositionIterations); });
    timing.engine([&] { s.world.physics.physicsStep(kStep); });
  }
  timing.report(state, benchmark::kMicrosecond);
  state.counters["bodies"] = double(raw->GetBodyCount());
  state.counters["balls"] = double(s.world.ballManager->currentBallCount());
}

void BM_WholeFrameWithoutDrawing(benchmark::State& state) {
  Scene s;
  for (auto _ : state) s.world.runtime.frame(test::GameplayWorld::kFrame);
  state.counters["balls"] = double(s.world.ballManager->currentBallCount());
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFrameWithoutDrawing)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
