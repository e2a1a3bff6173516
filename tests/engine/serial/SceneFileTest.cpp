/*
 * Parses scene and template JSON into plain descriptions and checks defaults, both forms of
 * rotation, error texts and the single root of a template. No live objects are made, so a
 * component type such as "Door" is just a string here. A description turned back into JSON and
 * parsed again must equal the first one.
 */
#include "engine/serial/SceneFile.h"

#include <gtest/gtest.h>

#include "engine/serial/ContentError.h"

namespace engine {
namespace {

using nlohmann::json;

TEST(SceneFile, MissingMembersTakeTheirDefaults) {
  SceneDesc scene = parseSceneFile(json::parse(R"({"name": "Start", "objects": [
      {"id": 1, "name": "Root", "components": [{"type": "Door", "id": 2}],
       "children": [{"name": "Panel", "rect": {"anchorMin": [0, 0]}}]}]})"),
                                   "content/scenes/Start.json");
  EXPECT_EQ(scene.name, "Start");
  ASSERT_EQ(scene.roots.size(), 1u);
  const ObjectDesc& root = scene.roots[0];
  EXPECT_EQ(root.localId, 1);
  EXPECT_EQ(root.tag, "Untagged");
  EXPECT_EQ(root.layer, 0);
  EXPECT_TRUE(root.active);
  EXPECT_EQ(root.position, Vector3::zero());
  EXPECT_EQ(root.rotation, Quaternion::identity());
  EXPECT_EQ(root.scale, Vector3::one());
  // There is no flag for this in the file: the presence of a "rect" member decides it, as the
  // child shows, whose rect is kept as unparsed JSON.
  EXPECT_FALSE(root.rectTransform);
  ASSERT_EQ(root.components.size(), 1u);
  EXPECT_EQ(root.components[0].type, "Door");
  EXPECT_TRUE(root.components[0].enabled);
  // Left out, the fields become an empty object and not null.
  EXPECT_EQ(root.components[0].fields, json::object());
  ASSERT_EQ(root.children.size(), 1u);
  // An object without an id gets 0. Several may lack one in the same file, as the two in the
  // rotation test do, without counting as duplicates.
  EXPECT_EQ(root.children[0].localId, 0);
  EXPECT_TRUE(root.children[0].rectTransform);
  EXPECT_EQ(root.children[0].rect, json::parse(R"({"anchorMin": [0, 0]})"));

  // The file name differs on purpose from the first parse: it is not part of what the comparison
  // covers.
  EXPECT_EQ(parseSceneFile(json(toJson(scene)), "again.json"), scene);
}

TEST(SceneFile, RotationIsEulerDegreesOrAQuaternion) {
  SceneDesc scene = parseSceneFile(json::parse(R"({"objects": [
      {"name": "Euler", "rotation": [0, 0, 90]}, {"name": "Quat", "rotation": [0, 0, 0.5, 0.5]}]})"),
                                   "s.json");
  Quaternion expected = Quaternion::angleAxis(90.f, Vector3::forward());
  EXPECT_NEAR(Quaternion::dot(scene.roots[0].rotation, expected), 1.f, 1e-6f);
  // These components have a length of about 0.71, and they come back unchanged, so a quaternion
  // from a file is not normalized on the way in.
  EXPECT_EQ(scene.roots[1].rotation, (Quaternion{0.f, 0.f, 0.5f, 0.5f}));
}

TEST(SceneFile, ErrorsNameTheFileAndObjectPath) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Objects and components share one set of ids, so a component with id 1 clashes with its own
  // object of id 1. An object without a name has no path yet, so its error names the parent, as
  // for the child that has only a tag.
  const Case cases[] = {
      {R"({"objects": [{"id": 1, "name": "Root", "children": [{"id": 1, "name": "Door"}]}]})",
       "s.json: object 'Root/Door', field 'id': id 1 is used twice in this file"},
      {R"({"objects": [{"id": 1, "name": "Root", "components": [{"type": "Door", "id": 1}]}]})",
       "s.json: object 'Root', component 'Door', field 'id': id 1 is used twice"},
      {R"({"objects": [{"name": "Root", "children": [{"name": "Door", "colour": 1}]}]})",
       "s.json: object 'Root/Door', field 'colour': unknown member"},
      {R"({"objects": [{"name": "Root", "layer": 40}]})", "s.json: object 'Root', field 'layer': layers are 0 to 31"},
      {R"({"objects": [{"name": "Root", "position": [1]}]})", "object 'Root', field 'position': expected a list of 3"},
      {R"({"objects": [{"name": "Root", "scale": [1, -1e39, 1]}]})", "object 'Root', field 'scale': expected a list of 3 numbers (within float range)"},
      {R"({"objects": [{"name": "Root", "rotation": "up"}]})", "object 'Root', field 'rotation': expected"},
      {R"({"objects": [{"name": "Root", "active": 1}]})", "object 'Root', field 'active': wrong type"},
      {R"({"objects": [{"name": "Root", "children": [{"tag": "x"}]}]})", "object 'Root', field 'name'"},
      {R"({"objects": [{"name": "Root", "components": [{"id": 3}]}]})", "object 'Root', field 'type'"},
      {R"({"objects": [{"name": "Root", "components": [{"type": "A", "fields": []}]}]})",
       "component 'A', field 'fields': expected an object"},
      {R"({"objects": {}})", "s.json: field 'objects': expected a list"},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.json);
    try {
      // The result is dropped, as only the exception matters; the file name given here is what the
      // messages start with.
      parseSceneFile(json::parse(bad.json), "s.json");
      ADD_FAILURE() << "no error";
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
    }
  }
}

TEST(SceneFile, TemplateHasExactlyOneRoot) {
  // The file has no name at its top level, so the template's name is that of its root object.
  EXPECT_EQ(parseTemplateFile(json::parse(R"({"objects": [{"name": "Ball"}]})"), "t.json").name, "Ball");
  EXPECT_THROW(parseTemplateFile(json::parse(R"({"objects": [{"name": "A"}, {"name": "B"}]})"), "t.json"),
               ContentError);
  // An empty list is as wrong as two roots: there is nothing to make a copy of.
  EXPECT_THROW(parseTemplateFile(json::parse(R"({"objects": []})"), "t.json"), ContentError);
}

}  // namespace
}  // namespace engine
