/*
 * Checks that a template is swapped for the entry of _swapTo at the same index as the
 * _thingsToSwap entry its first word names. The comparison is exact and case sensitive, and a name
 * without a match or a pair gives null.
 */
#include "game/debug/PrefabSwapDataSO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(PrefabSwapDataSOTest, MatchesTheNameBeforeTheFirstSpace) {
  // Owns each template on the heap, so the raw pointers handed out stay valid when the vector
  // grows.
  std::vector<std::unique_ptr<engine::Template>> made;
  auto make = [&made](const std::string& name) {
    made.push_back(std::make_unique<engine::Template>());
    made.back()->setName(name);
    return made.back().get();
  };
  engine::Template* crate = make("Crate");
  engine::Template* barrel = make("Barrel");
  engine::Template* lonely = make("Lonely");
  engine::Template* newCrate = make("NewCrate");
  engine::Template* newBarrel = make("NewBarrel");
  PrefabSwapDataSO data;
  data._thingsToSwap = {crate, barrel, lonely};
  data._swapTo = {newCrate, newBarrel};

  struct Row {
    std::string name;
    engine::Template* expected;
  };
  const Row rows[] = {
      {"Crate", newCrate},        {"Crate (3)", newCrate}, {"Barrel big one", newBarrel},
      {"Crates", nullptr},        {"crate", nullptr},      {"Lonely", nullptr} /* no pair at its index */,
      {" Crate", nullptr} /* an empty first word */,
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Builds a fresh template per row, so only its name can match, not its address.
    EXPECT_EQ(data.getSwapPrefab(make(r.name)), r.expected);
  }
  EXPECT_EQ(data.getSwapPrefab(nullptr), nullptr);
}

}  // namespace
