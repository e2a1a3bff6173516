/*
 * Drives the scene manager through whole scene loads on a clock that moves only when a test asks
 * for frames. The fixture joins a runtime, a tween engine and an object builder, and serves scenes
 * from JSON text held in memory. Loading "Start" builds the manager and its intermediate screen,
 * and the frames that follow let the manager load "Game Scene" by itself. Tests that need an idle
 * manager run those frames first, then ask for a load and count frames up to the state they
 * expect.
 */
#include "framework/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/SceneFile.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/FrameworkTypes.h"
#include "support/TempFolder.h"

namespace {

using VornCore::SceneManager;
using VornCore::Enums::LoadingScreenType;

// Scenes from JSON text, built through the real object builder.
class TextScenes : public engine::SceneSource {
 public:
  explicit TextScenes(engine::ObjectBuilder& builder) : _builder(builder) {}
  void add(std::string name, std::string json) { _scenes[std::move(name)] = std::move(json); }
  bool has(std::string_view name) const override { return _scenes.contains(std::string(name)); }
  bool build(engine::SceneRuntime&, engine::Scene& scene) override {
    // at() throws for a name that was never added, so has() must be true for the scene before it
    // is built.
    _builder.buildScene(engine::parseSceneFile(nlohmann::json::parse(_scenes.at(scene.name())), scene.name()),
                        scene.name());
    return true;
  }

 private:
  engine::ObjectBuilder& _builder;
  std::map<std::string, std::string> _scenes;
};

// The start scene: a manager with an intermediate screen (canvas group, 0.5 s fade) and no
// main screen, so the first load at start runs screenless.
constexpr const char* kStart = R"({"objects": [
  {"id": 1, "name": "Manager", "components": [{"type": "VornCore.SceneManager", "id": 2, "fields": {
    "_loadingScreens": [{"ref": 4}], "_finishWait": 0.25, "_initialSceneName": "Game Scene"}}]},
  {"id": 3, "name": "Intermediate", "components": [
    {"type": "CanvasGroup", "id": 5},
    {"type": "VornCore.LoadingScreens.LoadingScreen", "id": 4, "fields": {"_type": 1, "_canvasGroup": {"ref": 5}}}]}
]})";

// Members are initialized in the order they are declared, and the later ones take references to
// the earlier: the store needs the folder and the types, the builder the runtime, types and store,
// the scene source the builder. Reordering them would hand out members that do not exist yet.
class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() : assets(folder.path(), registerAll(types)), builder(runtime, types, assets), scenes(builder) {
    runtime.addSystem(&tweens);
    runtime.setSceneSource(&scenes);
    scenes.add("Start", kStart);
    scenes.add("Game Scene", R"({"objects": [{"name": "Level"}]})");
    // Both scenes are added before this load, because the manager asks the source for "Game Scene"
    // once frames run.
    runtime.loadScene("Start");
  }
  // The time scale is static and outlives the fixture. A test that stopped in the middle of its
  // pause would leave the next one with a standing game clock.
  ~SceneManagerTest() override { engine::Time::setTimeScale(1.f); }

  // Hands its argument back so that it can be called inside the initializer of assets, which fills
  // the registry before the store or the builder uses it.
  static engine::TypeRegistry& registerAll(engine::TypeRegistry& t) {
    engine::registerEngineTypes(t);
    Vorn::registerFrameworkTypes(t);
    return t;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.frame(kFrame);
  }
  // Counts instead of asking whether the scene is there, since a reload under the same name could
  // leave two copies as easily as none.
  int gameScenes() const {
    int count = 0;
    for (engine::Scene* s : runtime.loadedScenes()) count += s->name() == "Game Scene";
    return count;
  }

  // Every frame count below rests on this step: 5 frames are 0.25 s and 20 frames are 1 s.
  // Changing it moves all the timelines.
  static constexpr float kFrame = 0.05f;
  test::TempFolder folder;
  engine::TypeRegistry types;
  engine::SceneRuntime runtime;
  engine::TweenEngine tweens;
  engine::AssetStore assets;
  engine::ObjectBuilder builder;
  TextScenes scenes;
};

TEST_F(SceneManagerTest, FirstLoadWithoutAMainScreenWarnsAndStillLoads) {
  // The warning comes during the frames below, so the capture has to be open before they run.
  engine::Log::Capture log;
  frames(4);
  SceneManager* manager = SceneManager::instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(log.contains("no loading screen of type 0"));
  EXPECT_EQ(manager->CurrentScene(), "Game Scene");
  EXPECT_EQ(runtime.activeScene()->name(), "Game Scene");
}

TEST_F(SceneManagerTest, ReloadTimelineOnADrivenClock) {
  frames(10);
  SceneManager* manager = SceneManager::instance();
  ASSERT_FALSE(manager->isLoading());
  auto* screen = manager->GetLoadingScreen(LoadingScreenType::Intermediate);
  ASSERT_NE(screen, nullptr);
  auto* group = screen->getComponent<engine::CanvasGroup>();

  int called = 0;
  std::string calledWith;
  manager->LoadScene("Game Scene", LoadingScreenType::Intermediate, SceneManager::TransitionType::Fading, 1.f,
                     [&](const std::string& name) {
                       ++called;
                       calledWith = name;
                     });
  // The screen is switched on within the call itself, before any frame has run.
  EXPECT_TRUE(screen->gameObject().activeSelf());
  frames(5);  // 0.25 s: half way through the fade, 0.75 on the default OutQuad ease
  // OutQuad gives 1 - (1 - 0.5)² = 0.75 at half time. One frame later it would be 1 - 0.4² = 0.84,
  // still inside the tolerance.
  EXPECT_NEAR(group->alpha, 0.75f, 0.1f);
  frames(6);
  EXPECT_FLOAT_EQ(group->alpha, 1.f);

  // The delay runs on unscaled time: it passes while the game is paused.
  engine::Time::setTimeScale(0.f);
  // Eighteen frames are 0.9 s, and the one left over from the fade makes at most 0.95 s of the 1 s
  // delay. The next four frames carry it past the end.
  frames(18);
  EXPECT_EQ(gameScenes(), 1) << "nothing unloads before the delay is over";
  frames(4);
  EXPECT_TRUE(screen->EnableProgress());
  // The old scene unloads, the new one loads; the bar showed their mean on the way.
  engine::Time::setTimeScale(1.f);
  frames(3);
  // One copy again means that the old scene has gone and the new one has arrived, not that both
  // are loaded.
  EXPECT_EQ(gameScenes(), 1);
  EXPECT_FLOAT_EQ(screen->Progress(), 1.f);
  EXPECT_EQ(called, 0) << "the finish wait has not passed";
  // Six frames are 0.3 s, just over the finish wait of 0.25 s, so the callback must have come by
  // now.
  frames(6);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(calledWith, "Game Scene");
  EXPECT_EQ(runtime.activeScene()->name(), "Game Scene");
  frames(12);
  EXPECT_FALSE(screen->gameObject().activeSelf()) << "hidden";
  // Hiding the screen must not report the load a second time.
  EXPECT_EQ(called, 1);
}

TEST_F(SceneManagerTest, ALoadInFlightIgnoresAnotherRequest) {
  frames(10);
  SceneManager* manager = SceneManager::instance();
  manager->LoadScene("Game Scene", LoadingScreenType::Intermediate, SceneManager::TransitionType::None, 0.f, nullptr);
  // Opened after the first request, so the message can only come from the second.
  engine::Log::Capture log;
  int second = 0;
  manager->LoadScene("Game Scene", LoadingScreenType::Intermediate, SceneManager::TransitionType::None, 0.f,
                     [&](const std::string&) { ++second; });
  EXPECT_TRUE(log.contains("a load is in flight"));
  // One second is long enough for two such loads in a row, so a second request that was queued
  // instead of dropped would show up in its counter.
  frames(20);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(gameScenes(), 1);
  EXPECT_FALSE(manager->isLoading());
}

// "Missing Scene" was never added to the source. The callback still runs and the manager becomes
// idle again, so a failed load does not block later ones.
TEST_F(SceneManagerTest, AnOperationThatCannotStartCountsAsDone) {
  frames(10);
  SceneManager* manager = SceneManager::instance();
  engine::Log::Capture log;
  int called = 0;
  manager->LoadScene("Missing Scene", LoadingScreenType::Intermediate, SceneManager::TransitionType::None, 0.f,
                     [&](const std::string&) { ++called; });
  frames(20);
  EXPECT_TRUE(log.contains("the load of 'Missing Scene' could not start"));
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(manager->isLoading());
}

TEST_F(SceneManagerTest, CustomWaitKeepsTheScreenUpUntilItHolds) {
  frames(10);
  SceneManager* manager = SceneManager::instance();
  bool ready = false;
  int called = 0;
  manager->LoadScene("Game Scene", LoadingScreenType::Intermediate, SceneManager::TransitionType::None, 0.f,
                     [&](const std::string&) { ++called; });
  manager->AddCustomWaitFunction([&] { return ready; });
  // 1.5 s is far beyond the finish wait, which leaves the custom function as the only thing
  // holding the load back.
  frames(30);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(manager->GetLoadingScreen(LoadingScreenType::Intermediate)->gameObject().activeSelf());
  ready = true;
  frames(2);
  EXPECT_EQ(called, 1);
}

// No frame is needed, as the manager exists once the start scene is built. The null screen is
// never reached: the transition value is refused first.
TEST_F(SceneManagerTest, UnknownTransitionIsOutOfRange) {
  SceneManager* manager = SceneManager::instance();
  EXPECT_THROW(manager->ToggleLoadingScreen(nullptr, SceneManager::TransitionType(7), true), std::out_of_range);
}

}  // namespace
