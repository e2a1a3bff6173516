/*
 * Writes scene files as JSON into a temporary folder, loads them by name through the runtime, and
 * checks what was built or reported. A sound file has to yield its component with the field's
 * value filled in. A broken one still has to give a scene, marked as loaded with errors, with the
 * cause in its first error and in the log and with no component left behind.
 */
#include "engine/scene/ContentScenes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "tests/support/TempFolder.h"

namespace {

struct Counter : engine::Component {
  int value = 0;
  // The key given here is the one the scene files use under "fields", so "valeu" in a broken scene
  // matches nothing.
  void serialize(engine::Archive& ar) override { ar("value", value); }
};

// Scenes read from a content folder of their own, as the game reads content/scenes.
struct ContentScenesTest : ::testing::Test {
  // Members are constructed in this order and the later ones take the earlier ones as arguments,
  // so the order has to stay.
  test::TempFolder content;
  engine::SceneRuntime runtime;
  engine::TypeRegistry types;
  engine::AssetStore assets{content.path(), types};
  engine::ObjectBuilder builder{runtime, types, assets};
  engine::ContentScenes scenes{content.path(), builder};

  void SetUp() override {
    types.add<Counter>("Counter");
    // An ofstream creates no folders, so writeScene() depends on this one.
    std::filesystem::create_directories(content / "scenes");
    runtime.setSceneSource(&scenes);
  }
  void writeScene(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // load, and it replaces any earlier scene of that name.
    std::ofstream(content / ("scenes/" + name + ".json")) << text;
  }
};

TEST_F(ContentScenesTest, SceneFileBuildsItsObjects) {
  writeScene("Good", R"({"name": "Good", "objects": [{"name": "Root", "components": [{"type": "Counter", "fields": {"value": 4}}]}]})");
  ASSERT_NE(runtime.loadScene("Good"), nullptr);
  auto counters = runtime.findObjectsOfType<Counter>();
  ASSERT_EQ(counters.size(), 1u);
  EXPECT_EQ(counters.front()->value, 4);
}

TEST_F(ContentScenesTest, BrokenSceneIsLoggedWithFileObjectAndFieldAndBuildsNothing) {
  struct Case {
    const char* json;
    std::vector<const char*> expected;
  };
  // As deep as the scenes that overflowed the stack of the recursive object reader.
  std::string deep;
  // Each round opens an object and an array, two levels, so the 256-level limit is passed early in
  // the text.
  for (int i = 0; i < 20000; ++i) deep += R"({"name": "K", "children": [)";
  deep = R"({"name": "Broken", "objects": [)" + deep + std::string(20000, ']') + "]}";
  // The first text of a case is looked for in the scene's first error, and all of them in the log.
  // The unfinished scene has 31 characters, so its end is reported at column 32. The cases point
  // into deep, which must not change from here on.
  const Case cases[] = {
      {R"({"name": "Broken", "objects": [)", {"scenes/Broken.json: not valid JSON: the text ends early at line 1, column 32"}},
      {deep.c_str(), {"scenes/Broken.json: JSON nested deeper than 256 levels at line 1, column "}},
      {R"({"name": "Broken", "objects": [{"name": "Root", "children": [{"name": "Kid",
         "components": [{"type": "Counter", "fields": {"valeu": 1}}]}]}]})",
       {"scenes/Broken.json: object 'Root/Kid', component 'Counter', field 'valeu'"}},
      {R"({"name": "Broken", "objects": [{"name": "Root", "components": [{"type": "Counter", "fields": {"value": "four"}}]}]})",
       {"scenes/Broken.json: object 'Root', component 'Counter', field 'value'"}},
      {R"({"name": "Broken", "objects": [{"name": "Root", "components": [{"type": "Nope"}]}]})",
       {"scenes/Broken.json: object 'Root'", "unknown component type 'Nope'"}},
  };
  for (const Case& c : cases) {
    writeScene("Broken", c.json);
    // A new capture for each case, begun before the load, keeps messages of earlier cases from
    // satisfying this one.
    engine::Log::Capture capture;
    engine::Scene* scene = runtime.loadScene("Broken");
    ASSERT_TRUE(scene && scene->loadedWithErrors());
    // The first error is what a player without a terminal is shown.
    EXPECT_NE(scene->firstError().find(c.expected.front()), std::string::npos) << scene->firstError();
    runtime.frame(1.f / 60.f);
    for (const char* text : c.expected) EXPECT_TRUE(capture.contains(text)) << text << "\nlogged: " << capture.text();
    EXPECT_TRUE(runtime.findObjectsOfType<Counter>(true).empty()) << c.json;
  }
}

}  // namespace
