/*
 * Checks that a registry maps types to names and back: create() builds an object from a name, and
 * nameOf() finds the name of an object.
 */
#include "engine/serial/TypeRegistry.h"

#include <gtest/gtest.h>

#include "engine/serial/SerialFixtures.h"

namespace serial_test {
namespace {

TEST(TypeRegistry, CreatesAndNamesRegisteredTypes) {
  TypeRegistry types;
  types.add<Node>("Test.Node");
  types.add<TestAsset>("TestAsset");

  std::unique_ptr<Object> made = types.create("Test.Node");
  ASSERT_NE(dynamic_cast<Node*>(made.get()), nullptr);
  // The pointer's static type is Object, so the name has to come from the run-time type.
  EXPECT_EQ(types.nameOf(*made), "Test.Node");
  EXPECT_TRUE(types.known("TestAsset"));

  EXPECT_EQ(types.create("Test.Missing"), nullptr);
  EXPECT_FALSE(types.known("Test.Missing"));
  // An unregistered type gives an empty name, where an unknown name gives a null pointer.
  EXPECT_EQ(types.nameOf(OtherNode()), "");
}

TEST(TypeRegistry, RegisteringTwiceIsRefused) {
  TypeRegistry types;
  types.add<Node>("Test.Node");
  EXPECT_THROW(types.add<Node>("Test.Node2"), std::logic_error);
  EXPECT_THROW(types.add<OtherNode>("Test.Node"), std::logic_error);
}

}  // namespace
}  // namespace serial_test
