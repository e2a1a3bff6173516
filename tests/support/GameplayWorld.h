#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/AssetStore.h"
#include "engine/serial/FieldAccess.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/FrameworkTypes.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/pooling/ObjectPooler.h"
#include "game/GameTypes.h"
#include "game/balls/Ball.h"
#include "game/balls/BallManager.h"
#include "game/data/ConfigSO.h"
#include "tests/support/EventWorld.h"

namespace test {

// Records the names of the events it was made to listen to, in delivery order.
class EventLog : public engine::Component {
 public:
  template <class T>
  void listen(Vorn::EventKey<T> key) {
    Vorn::VornExtensions::addListener(this, key, &EventLog::record<T>);
  }
  int count(std::string_view name) const { return int(std::count(names.begin(), names.end(), name)); }
  std::vector<std::string> names;

 private:
  template <class T>
  void record(engine::Object*, Vorn::Event<T>& e) {
    names.emplace_back(e.eventName());
  }
};

// The gameplay world as the game scene has it, built from the game's own content: the event world
// with 2D and 3D physics, the object pooler with the ball and splash pools of the real templates,
// and the ball manager. Gameplay tests add their pieces on top.
class GameplayWorld : public EventWorld {
 public:
  GameplayWorld() : assets(DIGFALL_CONTENT_DIR, registerAll(types)), builder(runtime, types, assets) {
    engine::addTemplateLoader(assets);
    config = assets.load<VornCore::ConfigSO>("data/ConfigSO.json").get();
    events = runtime.createObject("EventLog")->addComponent<EventLog>();

    engine::GameObject* poolerObject = runtime.createObject("ObjectPooler");
    poolerObject->setActive(false);
    pooler = poolerObject->addComponent<VornCore::ObjectPooler>();
    pooler->pools() = {{"Entity/Ball", assets.load<engine::Template>("templates/Ball.json"), 20, true},
                       {"FX/Splat", assets.load<engine::Template>("templates/Splat.json"), 2, true}};
    poolerObject->setActive(true);

    engine::GameObject* managerObject = runtime.createObject("BallManager");
    managerObject->setActive(false);
    ballManager = managerObject->addComponent<VornCore::BallManager>();
    engine::setField(*ballManager, "_configSO", "data/ConfigSO.json", &assets);
    engine::setField(*ballManager, "_ballPrefab", "templates/Ball.json", &assets);
    managerObject->setActive(true);
    ballManager->initialize();
    frames(1);  // the pooler fills its pools in its start step
  }

  engine::GameObject* instantiate(std::string_view templatePath, engine::Vector3 position = {}) {
    return engine::instantiate(assets.load<engine::Template>(templatePath), position, engine::Quaternion(), nullptr);
  }

  // A canvas laid out for the current screen as the game's canvases are: 1080 x 1920 reference,
  // width and height matched halfway. An inactive one wakes nothing placed under it.
  engine::GameObject* makeGameCanvas(bool active = true) {
    engine::GameObject* object = makeUi("Canvas");
    object->setActive(active);
    auto scaler = object->addComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080.f, 1920.f};
    scaler->matchWidthOrHeight = 0.5f;
    object->addComponent<engine::Canvas>()->refresh();
    return object;
  }

  // A ball from the pool, registered with the manager as a generator registers it.
  VornCore::Ball* spawnBall(engine::Vector3 position = {}) {
    auto* ball = VornCore::ObjectPooler::Spawn<VornCore::Ball>("Entity/Ball", position);
    if (!ball) return nullptr;
    ball->initialize(ballManager, false, {});
    ballManager->add(*ball);
    return ball;
  }

  engine::TypeRegistry types;
  engine::AssetStore assets;
  engine::ObjectBuilder builder;
  engine::Physics2D physics{runtime};
  engine::Physics3D physics3d{runtime};
  VornCore::ConfigSO* config = nullptr;
  EventLog* events = nullptr;
  VornCore::ObjectPooler* pooler = nullptr;
  VornCore::BallManager* ballManager = nullptr;

 private:
  static engine::TypeRegistry& registerAll(engine::TypeRegistry& registry) {
    engine::registerEngineTypes(registry);
    Vorn::registerFrameworkTypes(registry);
    digfall::registerGameTypes(registry);
    return registry;
  }
};

}  // namespace test
