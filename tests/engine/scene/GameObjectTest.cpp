/*
 * Checks two rules of a single GameObject: the range its layer is held to, and the order in which
 * its components are listed.
 */
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneRuntime.h"

namespace {

struct Part : engine::Component {
  int label;
  explicit Part(int l) : label(l) {}
};

struct GameObjectTest : ::testing::Test {
  engine::SceneRuntime runtime;
  engine::GameObject* object = runtime.createObject("Thing");
};

TEST_F(GameObjectTest, LayerStaysWithinTheThirtyTwoLayers) {
  // Pairs of the layer asked for and the layer kept; values outside 0 to 31 are clamped to the
  // nearer end rather than wrapped.
  const std::pair<int, int> cases[] = {{0, 0}, {5, 5}, {31, 31}, {32, 31}, {-1, 0}};
  for (auto [asked, kept] : cases) {
    object->setLayer(asked);
    EXPECT_EQ(object->layer(), kept) << asked;
  }
}

TEST_F(GameObjectTest, ComponentsKeepTheirAddOrderAndTheTransformComesFirst) {
  object->addComponent<Part>(1);
  object->addComponent<Part>(2);
  object->addComponent<Part>(3);
  // Index 1 holds label 2. Its removal must close the gap, so that 4 lands behind 3.
  runtime.destroyImmediate(object->getComponents<Part>()[1]);
  object->addComponent<Part>(4);
  std::vector<int> labels;
  for (Part* p : object->getComponents<Part>()) labels.push_back(p->label);
  EXPECT_EQ(labels, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(object->getComponent<Part>()->label, 1);
  EXPECT_EQ(object->getComponents<engine::Component>().front(), &object->transform());
}

}  // namespace
