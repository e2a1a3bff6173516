/*
 * Builds object trees from JSON and checks the fields, refs and hierarchy that come out. Text goes
 * through parseTemplateFile into an ObjectDesc, which the builder turns into live objects; the
 * same content can also be loaded from the asset store as a Template and instantiated repeatedly
 * or nested in another file. Link keeps the value it saw in awake, which shows whether fields were
 * filled before that hook ran. Bad content must throw a ContentError and leave no trace in the
 * runtime.
 */
#include "engine/scene/ObjectBuilder.h"

#include <gtest/gtest.h>

#include "engine/serial/Archive.h"
#include "engine/serial/ContentError.h"
#include "engine/services/Log.h"
#include "tests/support/TempFolder.h"

using engine::GameObject;
using engine::Ref;

namespace {

// A component with a value, a link inside its tree and a link that may point anywhere.
struct Link : engine::Component {
  int value = 0;
  Ref<GameObject> target;
  Ref<Link> peer;
  // Stays at -1 until awake runs; no content in these tests sets a value of -1, so the two cases
  // cannot be confused.
  int valueSeenInAwake = -1;
  void awake() override { valueSeenInAwake = value; }
  // These names are the keys accepted under "fields"; a key that is not listed, such as 'valu', is
  // reported as an error.
  void serialize(engine::Archive& ar) override {
    ar("value", value);
    ar("target", target);
    ar("peer", peer);
  }
};

// A component that points at a transform.
struct Anchor : engine::Component {
  Ref<engine::Transform> at;
  void serialize(engine::Archive& ar) override { ar("at", at); }
};

struct ObjectBuilderTest : ::testing::Test {
  test::TempFolder content;
  engine::SceneRuntime runtime;
  engine::TypeRegistry types;
  // Takes the folder and the registry, and the builder below takes this store, so these members
  // must keep their order.
  engine::AssetStore assets{content.path(), types};
  engine::ObjectBuilder builder{runtime, types, assets};

  void SetUp() override {
    types.add<Link>("Link");
    types.add<Anchor>("Anchor");
    types.add<engine::Template>("Template");
    // Lets the store load a Template by path, which the tests with template files depend on.
    engine::addTemplateLoader(assets);
  }

  engine::ObjectDesc parse(const char* json) {
    // The path is a label for error messages here; no file of that name is written to the folder.
    return engine::parseTemplateFile(nlohmann::json::parse(json), "templates/T.json");
  }
};

// Objects and components share one set of ids: 1 is Root, 2 its Link, 3 the inactive Child and 4
// the Child's Link. Root's Link points down at 3 and 4, which appear later in the text, and the
// Child's Link points back up at 1, so refs must resolve in both directions.
constexpr const char* kTree = R"({"objects": [{"id": 1, "name": "Root", "position": [1, 2, 0],
  "components": [{"type": "Link", "id": 2, "fields": {"value": 7, "target": {"ref": 3}, "peer": {"ref": 4}}}],
  "children": [{"id": 3, "name": "Child", "active": false,
    "components": [{"type": "Link", "id": 4, "fields": {"value": 8, "target": {"ref": 1}}}]}]}]})";

TEST_F(ObjectBuilderTest, BuildReadsFieldsBeforeAwakeAndResolvesLocalRefs) {
  GameObject* root = builder.build(parse(kTree), nullptr, "templates/T.json");
  ASSERT_TRUE(root);
  auto* link = root->getComponent<Link>();
  // The 7 from the content and not the default 0, so the fields were in place before awake.
  EXPECT_EQ(link->valueSeenInAwake, 7);
  GameObject* child = &root->transform().getChild(0)->gameObject();
  EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(link->target.get(), child);
  EXPECT_EQ(link->peer.get(), child->getComponent<Link>());
  EXPECT_EQ(child->getComponent<Link>()->valueSeenInAwake, -1) << "inactive: not awoken yet";
  EXPECT_FLOAT_EQ(root->transform().position().y, 2.f);
}

TEST_F(ObjectBuilderTest, ATransformFieldNamesItsObject) {
  GameObject* root = builder.build(parse(R"({"objects": [{"id": 1, "name": "Root",
    "components": [{"type": "Anchor", "id": 2, "fields": {"at": {"ref": 3}}}],
    "children": [{"id": 3, "name": "Child"}]}]})"),
                                   nullptr, "templates/T.json");
  ASSERT_TRUE(root);
  // Id 3 belongs to the child object, as a transform has no id of its own in the content; a Ref to
  // a Transform resolves to the transform of the object named.
  EXPECT_EQ(root->getComponent<Anchor>()->at.get(), root->transform().getChild(0));
  EXPECT_EQ(root->transform().getChild(0)->name(), "Child");
}

TEST_F(ObjectBuilderTest, CloneRemapsInternalRefsAndKeepsExternalOnes) {
  GameObject* outside = runtime.createObject("Outside");
  GameObject* original = builder.build(parse(kTree), nullptr, "templates/T.json");
  auto* childLink = original->transform().getChild(0)->gameObject().getComponent<Link>();
  childLink->target = outside;  // leaves the subtree
  original->getComponent<Link>()->value = 42;  // run-time value, not the content's

  // The position passed in replaces the root's own, so x is 5 on the copy and not the 1 from the
  // content.
  GameObject* copy = engine::instantiate(*original, {5.f, 0.f, 0.f}, engine::Quaternion::identity());
  ASSERT_TRUE(copy);
  ASSERT_NE(copy, original);
  auto* copyLink = copy->getComponent<Link>();
  GameObject* copyChild = &copy->transform().getChild(0)->gameObject();
  EXPECT_EQ(copyLink->value, 42);
  // The clone's awake saw 42, so the live values were copied over before the hook ran.
  EXPECT_EQ(copyLink->valueSeenInAwake, 42);
  EXPECT_EQ(copyLink->target.get(), copyChild) << "inside the subtree: points at the copy";
  EXPECT_EQ(copyLink->peer.get(), copyChild->getComponent<Link>());
  EXPECT_EQ(copyChild->getComponent<Link>()->target.get(), outside) << "outside the subtree: kept";
  EXPECT_FALSE(copyChild->activeSelf());
  EXPECT_FLOAT_EQ(copy->transform().position().x, 5.f);
}

TEST_F(ObjectBuilderTest, TemplatesLoadAsAssetsAndInstantiate) {
  content.write("templates/Tree.json", kTree);
  auto tree = assets.load<engine::Template>("templates/Tree.json");
  ASSERT_TRUE(tree);
  GameObject* a = engine::instantiate(tree);
  GameObject* b = engine::instantiate(tree);
  ASSERT_TRUE(a && b);
  // Each instance's target is its own Child, so two instances of one template must not share it.
  EXPECT_NE(a->getComponent<Link>()->target.get(), b->getComponent<Link>()->target.get());
}

TEST_F(ObjectBuilderTest, ContentErrorsNameFileObjectAndFieldAndLeaveNothingBehind) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // In order: a misspelt field two levels down, an unregistered component type, and a ref to id
  // 99, which no object or component has.
  const Case cases[] = {
      {R"({"objects": [{"name": "R", "children": [{"name": "C", "components": [{"type": "Link", "fields": {"valu": 1}}]}]}]})",
       "templates/T.json: object 'R/C', component 'Link', field 'valu'"},
      {R"({"objects": [{"name": "R", "components": [{"type": "Nope"}]}]})", "unknown component type 'Nope'"},
      {R"({"objects": [{"name": "R", "components": [{"type": "Link", "fields": {"target": {"ref": 99}}}]}]})",
       "field 'target'"},
  };
  for (const Case& c : cases) {
    try {
      builder.build(parse(c.json), nullptr, "templates/T.json");
      // Reached only when build returns without throwing.
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const engine::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
    // Destruction may be put off to the end of a frame, so one frame passes before the search,
    // which includes inactive objects.
    runtime.frame(1.f / 60.f);
    EXPECT_TRUE(runtime.findObjectsOfType<Link>(true).empty()) << "the half-built tree is gone";
  }
}

// A level part made of template instances: the instance moves and renames the template's root,
// overrides a field of its component, adds a child and is referenced from the outer file, while
// the template's own ids stay its own.
TEST_F(ObjectBuilderTest, TemplateInstancesLayTheirSettingsOverTheTemplate) {
  content.write("templates/Tree.json", kTree);
  // Id 10 is the first instance, 11 the settings for the Link on its root and 12 a child added to
  // it. The second instance sets nothing, so it shows the template's own values: name Root, x of 1
  // and a value of 7.
  content.write("templates/Holder.json", R"({"objects": [{"id": 1, "name": "Holder",
    "components": [{"type": "Link", "id": 2, "fields": {"value": 1, "target": {"ref": 10}, "peer": {"ref": 11}}}],
    "children": [
      {"id": 10, "template": "templates/Tree.json", "name": "First", "position": [3, 0, 0],
       "components": [{"type": "Link", "id": 11, "fields": {"value": 70}}],
       "children": [{"id": 12, "name": "Extra"}]},
      {"template": "templates/Tree.json"}]}]})");
  auto holder = assets.load<engine::Template>("templates/Holder.json");
  ASSERT_TRUE(holder);
  GameObject* root = engine::instantiate(holder);
  ASSERT_TRUE(root);
  ASSERT_EQ(root->transform().childCount(), 2);
  GameObject& first = root->transform().getChild(0)->gameObject();
  GameObject& second = root->transform().getChild(1)->gameObject();
  EXPECT_EQ(first.name(), "First");
  EXPECT_EQ(second.name(), "Root") << "an instance that sets no name keeps the template's";
  EXPECT_FLOAT_EQ(first.transform().position().x, 3.f);
  EXPECT_FLOAT_EQ(second.transform().position().x, 1.f);
  EXPECT_FLOAT_EQ(first.transform().position().y, 0.f) << "a set position replaces the template's whole";

  auto* link = first.getComponent<Link>();
  EXPECT_EQ(link->value, 70);
  EXPECT_EQ(link->valueSeenInAwake, 70);
  EXPECT_EQ(second.getComponent<Link>()->value, 7);
  // The template's {"ref": 3} is looked up among the ids of its own file and finds this instance's
  // Child, even though the outer file uses other numbers.
  EXPECT_EQ(link->target.get(), &first.transform().getChild(0)->gameObject()) << "template ids stay inside it";
  // The template's Child comes first and the added Extra after it: 1 + 1 = 2.
  ASSERT_EQ(first.transform().childCount(), 2);
  EXPECT_EQ(first.transform().getChild(1)->gameObject().name(), "Extra");
  EXPECT_EQ(first.getComponents<Link>().size(), 1u) << "a listed component of the root's type overrides it";

  auto* outer = root->getComponent<Link>();
  EXPECT_EQ(outer->target.get(), &first);
  // Id 11 was given in the outer file to settings laid over the template's Link, so the ref lands
  // on that one merged component.
  EXPECT_EQ(outer->peer.get(), link);
}

TEST_F(ObjectBuilderTest, BrokenTemplateInstancesAreContentErrors) {
  // The file names itself as its child's template, so expanding it has no natural end and must be
  // stopped by a depth limit.
  content.write("templates/Self.json", R"({"objects": [{"name": "S", "children": [{"template": "templates/Self.json"}]}]})");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects": [{"name": "R", "children": [{"template": "templates/Missing.json"}]}]})", "templates/Missing.json"},
      {R"({"objects": [{"name": "R", "children": [{"template": "templates/Self.json"}]}]})", "nest too deeply"},
      {R"({"objects": [{"name": "R", "children": [{"template": ""}]}]})", "expected a template path"},
  };
  for (const auto& [json, expected] : cases) {
    try {
      builder.build(parse(json), nullptr, "templates/T.json");
      ADD_FAILURE() << "no error for " << json;
    } catch (const engine::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
    runtime.frame(1.f / 60.f);
    // Each object carries a transform, so a count of zero means that no object at all is left,
    // with or without a Link.
    EXPECT_EQ(runtime.findObjectsOfType<engine::Transform>(true).size(), 0u) << json;
  }
}

}  // namespace
