/*
 * Checks that selectEntity returns the tool owning the collider under the pointer, and null
 * otherwise. The fixture builds the scene once per test; each case then sets the controller's
 * layer mask, moves the pointer and compares both the returned item and the log.
 */
#include "game/level/GameplayController.h"

#include <gtest/gtest.h>

#include "engine/physics3d/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldAccess.h"
#include "engine/services/Log.h"
#include "game/items/BaseItem.h"
#include "tests/support/PointerWorld.h"

namespace {

// The pointer world's screen with an orthographic main camera, and the pointer over a tool's box
// (layer 11) or a plain box (layer 12), or over nothing.
class SelectEntityTest : public ::testing::Test, public test::PointerWorld {
 protected:
  SelectEntityTest() {
    camera->orthographic = true;
    tool = runtime.createObject("Tool")->addComponent<VornCore::BaseItem>();
    // The collider sits on a child object, so the tool is found only by searching upwards from
    // what was hit.
    boxAt(&tool->transform(), {-2.f, 0.f, 0.f}, 11);
    boxAt(nullptr, {2.f, 0.f, 0.f}, 12);
    controller = runtime.createObject("Controller")->addComponent<VornCore::Gameplay::Controller>();
  }

  // A null parent leaves the box without a tool above it. Boxes are one unit wide, so those at -2
  // and 2 leave x = 0 empty.
  void boxAt(engine::Transform* parent, engine::Vector3 position, int layer) {
    engine::GameObject* box = runtime.createObject("Box", parent);
    box->transform().setPosition(position);
    box->setLayer(layer);
    box->addComponent<engine::BoxCollider>()->size = {1.f, 1.f, 1.f};
  }

  // The view is 5 units wide over 100 pixels.
  void pointAtWorldX(float x) { pointAt({50.f + x * 20.f, 100.f}); }

  VornCore::BaseItem* tool = nullptr;
  VornCore::Gameplay::Controller* controller = nullptr;
};

TEST_F(SelectEntityTest, FindsTheToolAboveTheHitColliderOnTheTargetLayers) {
  struct Case {
    const char* name;
    float worldX;
    int targetLayers;
    bool tool;
    bool logged;
  };
  // Three cases return null, but only a hit without a tool logs. The mask 1 << 12 leaves out layer
  // 11.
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
    // Declared inside the loop so that each case checks its own lines.
    engine::Log::Capture log;
    VornCore::IItem* found = controller->selectEntity();
    EXPECT_EQ(found, c.tool ? static_cast<VornCore::IItem*>(tool) : nullptr);
    EXPECT_EQ(log.contains("WTF is happening?"), c.logged);
  }
}

}  // namespace
