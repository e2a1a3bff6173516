/*
 * Reads and writes single fields by name as JSON values, with the names taken from the class's
 * serialize list. Object references travel as {"id": n} or null, so no resolver is involved.
 * Unknown names and unfitting values throw a ContentError.
 */
#include "engine/serial/FieldAccess.h"

#include <gtest/gtest.h>

#include "engine/serial/SerialFixtures.h"

namespace serial_test {
namespace {

TEST(FieldAccess, GetsAndSetsFieldsByName) {
  Everything target;
  Node other;
  target.small = 42;
  target.node = &other;
  EXPECT_EQ(getField(target, "small"), 42);
  EXPECT_EQ(getField(target, "v3"), nlohmann::json::parse("[0.0,0.0,0.0]"));
  EXPECT_EQ(getField(target, "node"), (nlohmann::json{{"id", other.id().value()}}));

  setField(target, "small", 7);
  setField(target, "parts", nlohmann::json::parse(R"([{"doorHealth": 3}])"));
  setField(target, "node", nullptr);
  EXPECT_EQ(target.small, 7);
  ASSERT_EQ(target.parts.size(), 1u);
  EXPECT_EQ(target.parts[0].doorHealth, 3);
  EXPECT_EQ(target.node.get(), nullptr);

  // What getField gives for an empty reference must be accepted by setField, so the value makes
  // the round trip.
  setField(target, "node", getField(target, "node"));
  Node again;
  setField(target, "node", nlohmann::json{{"id", again.id().value()}});
  EXPECT_EQ(target.node.get(), &again);
}

TEST(FieldAccess, UnknownNamesAndWrongShapesAreErrors) {
  Everything target;
  EXPECT_THROW(getField(target, "health"), ContentError);
  EXPECT_THROW(setField(target, "health", 1), ContentError);
  EXPECT_THROW(setField(target, "small", "many"), ContentError);
  // The refused string leaves the field at its default.
  EXPECT_EQ(target.small, 0);
}

}  // namespace
}  // namespace serial_test
