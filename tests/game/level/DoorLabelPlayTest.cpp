#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/level/Door.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"
#include "support/TempFolder.h"

namespace {

// The door's health is a screen label over the door. The first part's door is built before the
// camera has framed the level, so a label placed only when its text changes would sit where the
// door was on screen then, out of sight until the first ball hits.
TEST(DoorLabelPlay, TheFirstDoorsHealthStandsOverTheDoorBeforeAnyHit) {
  test::TempFolder files;
  const auto play = files.write("play.txt", "150 down 0.5 0.656\n153 up 0.5 0.656\n");
  test::HeadlessGame game("Start", play.string(), [](const test::TempFolder& data) {
    ASSERT_TRUE(test::writeProgress(data, 1, 2));
  });
  ASSERT_TRUE(game.started());
  game.runFrames(420);  // level 1 stands, its balls rest in the pocket

  auto* door = game.runtime().findObjectOfType<VornCore::Door>();
  ASSERT_NE(door, nullptr) << "level 1 is not playing";
  ASSERT_TRUE(door->alreadyHitBalls().empty()) << "no ball has reached the door yet";
  engine::Transform* label = door->transform().find("HealthCanvas/Health");
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(label->gameObject().activeInHierarchy());
  auto* text = label->gameObject().getComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), std::to_string(door->health()));

  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 over = camera->worldToScreenPoint(door->transform().position());
  EXPECT_NEAR(label->position().x, over.x, 1.f);
  EXPECT_NEAR(label->position().y, over.y, 1.f);
}

}  // namespace
