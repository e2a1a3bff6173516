/*
 * Runs the fixtures' field lists through JsonWriter and JsonReader and checks both the stored JSON
 * and the values read back. A FakeTree given to both sides turns object pointers into local ids
 * and asset pointers into paths, and back again. By default only objects of the tree can be
 * referred to, as {"ref": n}; RefMode::Clone also lets an outside object through as {"id": n}. The
 * clone tests therefore use one tree for the source and a second one, with the same local ids, for
 * the copy.
 */
#include "engine/serial/Archive.h"

#include <gtest/gtest.h>

#include "engine/serial/JsonReader.h"
#include "engine/serial/JsonWriter.h"
#include "engine/serial/SerialFixtures.h"

namespace serial_test {
namespace {

TEST(Archive, EveryFieldKindSurvivesWriteThenRead) {
  Node first, second;
  TestAsset data;
  FakeTree tree;
  tree.objects = {{1, &first}, {2, &second}};
  tree.assets = {{"data/DataSO.json", &data}};

  Everything source;
  source.flag = true;
  source.small = -42;
  // This is 1099511627776, beyond 32 bits, and the 4000000000 below is beyond a signed 32-bit int,
  // so a path that narrowed either through int would fail the comparisons at the end.
  source.big = 1ll << 40;
  source.byte = 200;
  source.count = 4000000000u;
  source.ratio = 0.1f;
  source.precise = 1.0 / 3.0;
  source.text = "drill";
  source.mood = Mood::Angry;
  source.v2 = {1.5f, -2.f};
  source.v3 = {1.f, 2.f, 3.f};
  source.rotation = Quaternion::angleAxis(30.f, Vector3::forward());
  source.color = {0.25f, 0.5f, 0.75f, 1.f};
  source.ints = {3, 1, 2};
  source.bools = {true, false, true};
  source.part = {7, 2.5f};
  source.parts = {{1, 1.f}, {2, 2.f}};
  source.node = &second;
  source.nodes = {&first, nullptr, &second};
  source.asset = &data;

  // An ordered_json keeps members in the order serialize names them, so "flag" comes first; a
  // plain json sorts its keys and would begin with "asset".
  nlohmann::ordered_json stored = JsonWriter({}, &tree).write(source);

  // The stored shapes are the content format.
  EXPECT_EQ(stored.begin().key(), "flag");
  // Widened to double, 0.1f would print as 0.10000000149011612, so the writer has to store the
  // short decimal that reads back as the same float.
  EXPECT_EQ(stored["ratio"].dump(), "0.1");
  EXPECT_EQ(stored["mood"], 3);
  EXPECT_EQ(stored["v2"].dump(), "[1.5,-2.0]");
  EXPECT_EQ(stored["color"].dump(), "[0.25,0.5,0.75,1.0]");
  EXPECT_EQ(stored["rotation"].size(), 4u);
  EXPECT_EQ(stored["part"].dump(), R"({"doorHealth":7,"factor":2.5})");
  EXPECT_EQ(stored["node"].dump(), R"({"ref":2})");
  EXPECT_EQ(stored["nodes"].dump(), R"([{"ref":1},null,{"ref":2}])");
  EXPECT_EQ(stored["asset"], "data/DataSO.json");

  Everything loaded;
  // Converting to a plain json sorts the members, so the reader has to find fields by name and not
  // by position.
  JsonReader(nlohmann::json(stored), {}, &tree).read(loaded);
  EXPECT_EQ(loaded.flag, source.flag);
  EXPECT_EQ(loaded.small, source.small);
  EXPECT_EQ(loaded.big, source.big);
  EXPECT_EQ(loaded.byte, source.byte);
  EXPECT_EQ(loaded.count, source.count);
  EXPECT_EQ(loaded.ratio, source.ratio);
  EXPECT_EQ(loaded.precise, source.precise);
  EXPECT_EQ(loaded.text, source.text);
  EXPECT_EQ(loaded.mood, source.mood);
  EXPECT_EQ(loaded.v2, source.v2);
  EXPECT_EQ(loaded.v3, source.v3);
  EXPECT_EQ(loaded.rotation, source.rotation);
  EXPECT_EQ(loaded.color, source.color);
  EXPECT_EQ(loaded.ints, source.ints);
  EXPECT_EQ(loaded.bools, source.bools);
  EXPECT_EQ(loaded.part.doorHealth, 7);
  EXPECT_EQ(loaded.part.factor, 2.5f);
  ASSERT_EQ(loaded.parts.size(), 2u);
  EXPECT_EQ(loaded.parts[1].doorHealth, 2);
  EXPECT_EQ(loaded.node.get(), &second);
  ASSERT_EQ(loaded.nodes.size(), 3u);
  EXPECT_EQ(loaded.nodes[0].get(), &first);
  EXPECT_EQ(loaded.nodes[1].get(), nullptr);
  EXPECT_EQ(loaded.nodes[2].get(), &second);
  EXPECT_EQ(loaded.asset.get(), &data);
}

TEST(Archive, MissingMembersKeepTheirValuesAndListsAreReplacedWhole) {
  Everything target;
  target.small = 9;
  target.text = "kept";
  target.ints = {1, 2, 3, 4};
  // The four old elements give way to the single 5; overwriting in place would have left 5, 2, 3,
  // 4. No resolver is needed, as no reference is read.
  JsonReader(nlohmann::json{{"ints", {5}}}).read(target);
  EXPECT_EQ(target.small, 9);
  EXPECT_EQ(target.text, "kept");
  EXPECT_EQ(target.ints, std::vector<int>{5});
}

TEST(Archive, RotationLoadsFromEulerDegreesOrQuaternion) {
  Everything target;
  JsonReader(nlohmann::json{{"rotation", {0, 90, 0}}}).read(target);
  Quaternion expected = Quaternion::angleAxis(90.f, Vector3::up());
  // Angles pass through sine and cosine, so the result is compared by dot product, which is 1 for
  // equal unit quaternions, and not bit by bit.
  EXPECT_NEAR(Quaternion::dot(target.rotation, expected), 1.f, 1e-6f);

  // Four numbers are taken as the components themselves, with no trigonometry, so exact equality
  // holds here.
  JsonReader(nlohmann::json{{"rotation", {0, 0, 1, 0}}}).read(target);
  EXPECT_EQ(target.rotation, (Quaternion{0.f, 0.f, 1.f, 0.f}));
}

// A clone writes the source subtree and reads it into the copy: references inside the subtree
// land on the copies, references leaving it keep their target.
TEST(Archive, CloneRemapsInternalRefsAndKeepsExternalOnes) {
  Node a, b, external;
  a.label = "a";
  a.other = &b;
  a.links = {&b, &external, &a};
  FakeTree source;
  // The outside node gets no local id, and that alone makes it external: links to a and b are
  // stored as refs, the link to it as a live id.
  source.objects = {{1, &a}, {2, &b}};

  nlohmann::json stored(JsonWriter({}, &source, RefMode::Clone).write(a));
  EXPECT_EQ(stored["links"][1], (nlohmann::json{{"id", external.id().value()}}));

  Node copyA, copyB;
  FakeTree copy;
  // The copies take over the local ids of their sources, so the {"ref": 2} written for b resolves
  // to copyB, and the link from a to itself lands on copyA.
  copy.objects = {{1, &copyA}, {2, &copyB}};
  JsonReader(stored, {}, &copy, RefMode::Clone).read(copyA);
  EXPECT_EQ(copyA.label, "a");
  EXPECT_EQ(copyA.other.get(), &copyB);
  ASSERT_EQ(copyA.links.size(), 3u);
  EXPECT_EQ(copyA.links[0].get(), &copyB);
  EXPECT_EQ(copyA.links[1].get(), &external);
  EXPECT_EQ(copyA.links[2].get(), &copyA);
}

TEST(Archive, LiveIdsStayOutOfContentFiles) {
  Node a, external;
  a.other = &external;
  FakeTree tree;
  tree.objects = {{1, &a}};
  // The outside node has no local id in the tree, and without clone mode the writer throws instead
  // of storing its live id.
  EXPECT_THROW(JsonWriter({}, &tree).write(a), ContentError);

  Node target;
  // The object named here is still alive, so the refusal comes from the read mode and not from a
  // failed lookup.
  nlohmann::json stored{{"other", {{"id", external.id().value()}}}};
  EXPECT_THROW(JsonReader(stored, {}, &tree).read(target), ContentError);
}

TEST(Archive, CloneOfAGoneObjectFails) {
  Node target;
  nlohmann::json stored;
  {
    // The node is destroyed at the end of this block, so the stored id names nothing by the time
    // it is read.
    Node gone;
    stored = {{"other", {{"id", gone.id().value()}}}};
  }
  EXPECT_THROW(JsonReader(stored, {}, nullptr, RefMode::Clone).read(target), ContentError);
}

}  // namespace
}  // namespace serial_test
