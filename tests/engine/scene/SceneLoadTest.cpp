/*
 * Checks the loading and unloading of scenes, both at once and spread over frames. The scene
 * source builds one recorder per scene, and the fixture writes the loaded notice into the same
 * log, so hooks and notices can be compared in one sequence. Async calls hand back an operation
 * that moves on as frames are run, or an empty one when the request is refused.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneRuntime.h"
#include "tests/engine/scene/LifecycleRecorder.h"

using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneRuntime;
using enginetest::CallLog;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Each scene holds one object with a recorder labelled after the scene.
struct RecorderScenes : engine::SceneSource {
  CallLog* log;
  explicit RecorderScenes(CallLog& l) : log(&l) {}
  // Every name but "Missing" counts as a known scene, which gives the tests one name whose load is
  // refused.
  bool has(std::string_view name) const override { return name != "Missing"; }
  bool build(SceneRuntime& rt, Scene& scene) override {
    rt.createObject(scene.name())->addComponent<Recorder>(*log, scene.name());
    return true;
  }
};

struct SceneLoadTest : ::testing::Test {
  SceneRuntime runtime;
  CallLog log;
  RecorderScenes source{log};

  void SetUp() override {
    runtime.setSceneSource(&source);
    runtime.sceneLoaded().connect([this](Scene& s, LoadSceneMode) { log.lines.push_back("loaded:" + s.name()); });
    runtime.loadScene("Start");
    runtime.frame(kFrame);
    // Drops the lines of the Start scene's load and first frame, so a test begins with an empty
    // log.
    log.take();
  }
};

TEST_F(SceneLoadTest, AsyncAdditiveLoadSpreadsOverFramesAndKeepsTheStartScene) {
  auto op = runtime.loadSceneAsync("Game", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  int completions = 0;
  op->onCompleted([&](engine::AsyncOperation& done) {
    ++completions;
    EXPECT_EQ(done.progress(), 1.f);
  });
  std::vector<float> progress;
  // The limit of five frames makes a load that does not finish fail the check below instead of
  // looping forever.
  for (int i = 0; i < 5 && !op->isDone(); ++i) {
    runtime.frame(kFrame);
    progress.push_back(op->progress());
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_GE(progress.size(), 2u) << "spread over more than one frame";
  EXPECT_EQ(progress.back(), 1.f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(completions, 1);

  Lines lines = log.take();
  auto at = [&](const char* s) { return std::find(lines.begin(), lines.end(), s) - lines.begin(); };
  EXPECT_LT(at("Game.enable"), at("loaded:Game"));
  EXPECT_LT(at("loaded:Game"), at("Game.start")) << "the notice comes before the start step";
  EXPECT_TRUE(runtime.findScene("Start"));
  EXPECT_EQ(runtime.activeScene()->name(), "Start") << "an additive load does not change the active scene";
}

TEST_F(SceneLoadTest, UnloadRunsDisableAndDestroyAndCannotUnloadTheLastScene) {
  auto load = runtime.loadSceneAsync("Game");
  while (!load->isDone()) runtime.frame(kFrame);
  log.take();

  auto unload = runtime.unloadSceneAsync(runtime.findScene("Game"));
  ASSERT_TRUE(unload);
  EXPECT_FALSE(runtime.unloadSceneAsync(runtime.findScene("Game"))) << "already being unloaded";
  while (!unload->isDone()) runtime.frame(kFrame);
  Lines lines = log.take();
  // Start's recorder writes to the log too, and the frames spent waiting add per-frame hooks.
  // Keeping lines that begin with "Game." and dropping its fixed, update and late leaves just the
  // steps of the unload.
  std::erase_if(lines, [](const std::string& l) { return l.rfind("Game.", 0) != 0 || l == "Game.fixed" || l == "Game.update" || l == "Game.late"; });
  EXPECT_EQ(lines, (Lines{"Game.disable", "Game.destroy"}));
  EXPECT_FALSE(runtime.findScene("Game"));

  EXPECT_FALSE(runtime.unloadSceneAsync(runtime.findScene("Start"))) << "the last loaded scene stays";
  EXPECT_FALSE(runtime.unloadSceneAsync(nullptr));
  EXPECT_FALSE(runtime.loadSceneAsync("Missing"));
}

TEST_F(SceneLoadTest, FirstLoadHookRunsOncePerRun) {
  // A runtime of its own is needed, because the fixture's has already loaded Start in SetUp and so
  // is past its first load.
  SceneRuntime fresh;
  RecorderScenes scenes{log};
  fresh.setSceneSource(&scenes);
  int hooks = 0;
  fresh.addAfterFirstSceneLoadHook([&] { ++hooks; });
  fresh.loadScene("A");
  fresh.loadScene("B", LoadSceneMode::Additive);
  // Two loads, one call: the additive load of B does not trigger the hook again.
  EXPECT_EQ(hooks, 1);
}

}  // namespace
