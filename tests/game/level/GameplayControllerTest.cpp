#include "game/level/GameplayController.h"

#include <gtest/gtest.h>

#include "engine/core/ScopedBinding.h"
#include "engine/input/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/FieldAccess.h"
#include "engine/services/Log.h"
#include "game/items/BaseItem.h"

namespace {

// A 100 x 200 screen, an orthographic main camera ten units back, and the pointer over a tool's
// box (layer 11) or a plain box (layer 12), or over nothing.
class SelectEntityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _saved = engine::Screen::size();
    engine::Screen::setSize({100, 200});
    input.setScreenHeight(200.f);
    engine::GameObject* cameraObject = runtime.createObject("Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setPosition({0.f, 0.f, -10.f});
    cameraObject->addComponent<engine::Camera>()->orthographic = true;
    tool = runtime.createObject("Tool")->addComponent<VornCore::BaseItem>();
    boxAt(&tool->transform(), {-2.f, 0.f, 0.f}, 11);
    boxAt(nullptr, {2.f, 0.f, 0.f}, 12);
    controller = runtime.createObject("Controller")->addComponent<VornCore::Gameplay::Controller>();
  }
  void TearDown() override { engine::Screen::setSize(_saved); }

  void boxAt(engine::Transform* parent, engine::Vector3 position, int layer) {
    engine::GameObject* box = runtime.createObject("Box", parent);
    box->transform().setPosition(position);
    box->setLayer(layer);
    box->addComponent<engine::BoxCollider>()->size = {1.f, 1.f, 1.f};
  }

  // Window coordinates grow downward; the view is 5 units wide over 100 pixels.
  void pointAtWorldX(float x) {
    input.queue(engine::InputEvent::mouseMove({50.f + x * 20.f, 100.f}));
    input.beginFrame();
  }

  engine::SceneRuntime runtime;
  engine::Physics3D physics{runtime};
  engine::Input input;
  engine::ScopedBinding<engine::Input> inputBinding{&input};
  VornCore::BaseItem* tool = nullptr;
  VornCore::Gameplay::Controller* controller = nullptr;

 private:
  engine::ScreenSize _saved;
};

TEST_F(SelectEntityTest, FindsTheToolAboveTheHitColliderOnTheTargetLayers) {
  struct Case {
    const char* name;
    float worldX;
    int targetLayers;
    bool tool;
    bool logged;
  };
  const Case cases[] = {
      {"the tool's box", -2.f, ~0, true, false},
      {"a box without a tool", 2.f, ~0, false, true},
      {"nothing under the pointer", 0.f, ~0, false, false},
      {"the tool's box outside the target layers", -2.f, 1 << 12, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::setField(*controller, "_targetlayer", c.targetLayers);
    pointAtWorldX(c.worldX);
    engine::Log::Capture log;
    VornCore::IItem* found = controller->selectEntity();
    EXPECT_EQ(found, c.tool ? static_cast<VornCore::IItem*>(tool) : nullptr);
    EXPECT_EQ(log.contains("WTF is happening?"), c.logged);
  }
}

}  // namespace
