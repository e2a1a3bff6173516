/*
 * Gives the item tests a headless game: a runtime with tweens and physics, the game's real
 * templates and data, an event dispatcher and a simulated finger. The constructor registers types
 * and loaders before it loads the first template. Tests then create a platform with
 * platformWith(), move time on with frames() or seconds(), and touch the screen with press(),
 * moveTo() and release(), each of which also runs one frame. listen() records events and raise()
 * sends them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/ScopedBinding.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/AssetStore.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/TweenEngine.h"
#include "framework/FrameworkTypes.h"
#include "framework/events/Dispatcher.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/input/CrossInput.h"
#include "game/GameTypes.h"
#include "game/data/ItemSO.h"
#include "game/data/LevelPartData.h"
#include "game/draw/DrawPathService.h"
#include "game/items/ItemPlatform.h"
#include "tests/game/terrain/TerrainFixture.h"

namespace itemtest {

// Every signed polygon area of the terrain's blocks, in square units (holes count negative).
inline double terrainArea(const DestructibleTerrain& terrain) {
  // Shoelace formula: the cross products of neighbouring corners add up to twice the signed area,
  // so winding decides the sign and holes subtract themselves.
  double total = 0.0;
  for (const auto& block : terrain.blocks()) {
    if (!block) continue;
    for (const auto& polygon : block->Polygons()) {
      double a = 0.0;
      for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const auto& p = polygon[i];
        // The modulo joins the last corner back to the first and closes the outline.
        const auto& q = polygon[(i + 1) % n];
        a += double(p.X) * double(q.Y) - double(q.X) * double(p.Y);
      }
      total += a / 2.0;
    }
  }
  // Corners are stored at 100000 per unit, so a unit square sums to 1e10 and comes out as 1.
  return total / 1e10;
}

// The game's content and types over a headless runtime with tweens, 2D physics, a dispatcher, the
// draw-path service and a finger: touches go through the engine input and the touch view each
// frame, as the gameplay controller pumps them in the game.
class ItemWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  ItemWorld() {
    engine::registerEngineTypes(types);
    Vorn::registerFrameworkTypes(types);
    digfall::registerGameTypes(types);
    engine::addTemplateLoader(assets);
    runtime.addSystem(&tweens);
    engine::Screen::setSize({1080, 1920});
    // Must agree with the 1920 that the touch helpers use to flip y.
    input.setScreenHeight(1920.f);
    runtime.createObject("Dispatcher")->addComponent<Vorn::Dispatcher>();
    raiser = runtime.createObject("Raiser")->addComponent<engine::Component>();
    // Comes after the registrations and the template loader, which this load depends on.
    engine::GameObject* service = engine::instantiate(assets.load<engine::Template>("templates/DrawPathService.json"));
    drawPathService = service->getComponent<VornCore::DrawPathService>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Queued events are taken in first, then turned into touches, and only then does the runtime
      // update, so a component sees a touch in the frame it was queued for.
      input.beginFrame();
      VornCore::InputSystem::CrossInput::OnUpdate();
      runtime.frame(kFrame);
    }
  }
  // Adding a half rounds to the nearest frame, so 0.45 s gives 27 even if the division lands just
  // below it.
  void seconds(float s) { frames(int(s / kFrame + 0.5f)); }

  // Screen pixels, y up.
  void press(engine::Vector2 p) {
    // Events count y from the top: a press at y 600 is queued at 1320.
    input.queue(engine::InputEvent::mouseDown({p.x, 1920.f - p.y}));
    frames(1);
  }
  void moveTo(engine::Vector2 p) {
    input.queue(engine::InputEvent::mouseMove({p.x, 1920.f - p.y}));
    frames(1);
  }
  void release() {
    // Lifts the finger where it last was, so the release adds no drag of its own.
    engine::Vector2 p = input.mousePosition();
    input.queue(engine::InputEvent::mouseUp({p.x, 1920.f - p.y}));
    frames(1);
  }
  // Press, drag by `pixels` over a few frames, hold until `holdSeconds` have passed, release.
  void aimAndRelease(engine::Vector2 pixels, float holdSeconds = 1.2f) {
    engine::Vector2 start{540.f, 600.f};
    press(start);
    // Moves in quarters, one per frame. The hold starts after the drag, so with the default 1.2 s
    // the finger is down for 1 + 4 + 72 = 77 frames before the release.
    for (int i = 1; i <= 4; ++i) moveTo(start + pixels * (float(i) / 4.f));
    seconds(holdSeconds);
    release();
  }

  engine::Ref<VornCore::ItemSO> item(const std::string& name) {
    return assets.load<VornCore::ItemSO>("data/items/" + name + ".json");
  }

  // The level's preview modules for these tools, then a platform offering them on `terrain`.
  VornCore::ItemPlatform* platformWith(const std::vector<std::string>& names, VornCore::IClipArea& clipArea,
                                       engine::Vector3 position = {5.f, -1.f, 0.f}) {
    VornCore::LevelPartData part;
    for (const auto& n : names) part.itemsSO.push_back(item(n));
    // The preview modules have to exist before the platform sets up the tools that draw with them.
    drawPathService->generateModules({part});
    engine::GameObject* object =
        engine::instantiate(assets.load<engine::Template>("templates/ItemPlatform.json"), position, {});
    auto* platform = object->getComponent<VornCore::ItemPlatform>();
    platform->initialize(part.itemsSO, clipArea, nullptr);
    return platform;
  }

  // Counts the raises of `key`.
  template <class T>
  struct Counter : engine::Component {
    int count = 0;
    // Several counters may share one log, which then shows the order of different events; the
    // count alone can't.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void handle(engine::Object*, Vorn::Event<T>&) {
      ++count;
      if (log) log->push_back(name);
    }
  };
  template <class T>
  Counter<T>* listen(Vorn::EventKey<T> key, std::vector<std::string>* log = nullptr) {
    // The counter lives on an object of the runtime, so callers don't delete the returned pointer.
    Counter<T>* counter = runtime.createObject(std::string(key.name))->addComponent<Counter<T>>();
    counter->log = log;
    counter->name = std::string(key.name);
    Vorn::VornExtensions::addListener(counter, key, &Counter<T>::handle);
    return counter;
  }

  template <class T>
  void raise(Vorn::EventKey<T> key, T data = {}) {
    Vorn::Event<T> event(key, std::move(data));
    // Sent from the raiser component; tests check the effects right after this call.
    Vorn::VornExtensions::dispatchEvent(raiser, event);
  }

  // Declared first because the physics worlds and the builder hold on to it; members are destroyed
  // in reverse, so it outlives them.
  engine::SceneRuntime runtime;
  engine::TweenEngine tweens;
  engine::Physics2D physics{runtime};
  engine::Physics3D physics3d{runtime};
  engine::TypeRegistry types;
  // Any error the store reports fails the running test, so broken content doesn't go unnoticed.
  engine::AssetStore assets{DIGFALL_CONTENT_DIR, types, [](std::string_view e) { ADD_FAILURE() << e; }};
  engine::ObjectBuilder builder{runtime, types, assets};
  engine::Input input;
  // Stands after the input it points to, and so is destroyed before it.
  engine::ScopedBinding<engine::Input> inputBinding{&input};
  engine::Component* raiser = nullptr;
  VornCore::DrawPathService* drawPathService = nullptr;
};

}  // namespace itemtest
