/*
 * Builds a small scene with a dispatcher, a recording initializer and a listener, then compares
 * the captured log line by line with the expected sequence. Loading the scene and running one
 * frame give the start-up lines; direct notices for memory, focus, pause and quit give the later
 * ones. The hooks and the listener write to the same log as the engine, so one list shows their
 * relative order. A second, additive load shows how a repeated dispatcher and initializer give way
 * to the first.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneRuntime.h"
#include "engine/scene/UnusedAssets.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "framework/app/ApplicationInitializer.h"
#include "framework/events/Dispatcher.h"
#include "framework/extensions/VornExtensions.h"

namespace {

// Hears "SceneLoaded" and writes it into the log, so the order with the initializer's lines shows.
struct SceneLoadedListener : engine::Component {
  void onEnable() override {
    Vorn::VornExtensions::addListener(this, ApplicationInitializer::SceneLoaded, &SceneLoadedListener::onLoaded);
  }
  void onLoaded(engine::Object* sender, Vorn::Event<engine::Scene*>& e) {
    // The cast tells whether the sender is an initializer, which adds the suffix; a raise from
    // another kind of object would leave the line without it.
    engine::Log::info("SceneLoaded " + e.data()->name() + (dynamic_cast<ApplicationInitializer*>(sender) ? " from initializer" : ""));
  }
};

struct RecordingInitializer : ApplicationInitializer {
  void setLanguage() override { engine::Log::info("hook setLanguage"); }
  void setConfigData() override { engine::Log::info("hook setConfigData"); }
  void updateGameData() override { engine::Log::info("hook updateGameData"); }
  void setDatabaseOperations() override { engine::Log::info("hook setDatabaseOperations"); }
};

// Any name is accepted and gives the same three objects, so loading "Other" makes second copies of
// the dispatcher and the initializer.
struct StartScene : engine::SceneSource {
  bool has(std::string_view) const override { return true; }
  bool build(engine::SceneRuntime& rt, engine::Scene&) override {
    rt.createObject("Dispatcher")->addComponent<Vorn::Dispatcher>();
    rt.createObject("Initializer")->addComponent<RecordingInitializer>();
    rt.createObject("Listener")->addComponent<SceneLoadedListener>();
    return true;
  }
};

// Keeps the text alone, so comparing whole lists catches extra, absent and reordered lines, but
// not a changed level.
std::vector<std::string> linesOf(const engine::Log::Capture& log) {
  std::vector<std::string> lines;
  for (const auto& l : log.lines()) lines.push_back(l.text);
  return lines;
}

TEST(ApplicationInitializerTest, StartUpRunsInItsOrder) {
  engine::SceneRuntime runtime;
  StartScene source;
  runtime.setSceneSource(&source);
  // Both starting values differ from the expected 0 and 60, so the checks cannot pass unless
  // start-up changes them.
  engine::Time::setVSyncCount(1);
  engine::Time::setTargetFrameRate(30);
  engine::Log::Capture log;
  runtime.loadScene("Start");
  EXPECT_EQ(engine::Time::targetFrameRate(), 60) << "set in the creation step";
  runtime.frame(1.f / 60.f);
  EXPECT_EQ(engine::Time::vSyncCount(), 0);
  EXPECT_EQ(linesOf(log), (std::vector<std::string>{"Loaded scene: Start mode: Single", "SceneLoaded Start from initializer",
                                                     "[ApplicationInitializer::applicationDidStart]", "hook setLanguage",
                                                     "hook setConfigData", "hook updateGameData", "hook setDatabaseOperations"}));

  engine::Log::Capture later;
  runtime.notifyLowMemory();
  // The two focus notices together account for one focus line and one updateGameData; pause and
  // quit together account for one pause line and one setDatabaseOperations.
  runtime.notifyFocus(false);
  runtime.notifyFocus(true);
  runtime.notifyPause(true);
  runtime.notifyQuit();
  runtime.loadScene("Other", engine::LoadSceneMode::Additive);
  EXPECT_EQ(linesOf(later),
            (std::vector<std::string>{"[ApplicationInitializer::OnLowMemory]", "[ApplicationInitializer::OnApplicationFocus]",
                                      "hook updateGameData", "[ApplicationInitializer::OnApplicationPause] pause: True",
                                      "hook setDatabaseOperations",
                                      // The copies in the second scene lose their components while it is built.
                                      "[Dispatcher::Awake] 'Dispatcher' already created! GameObject has other components, so just destroying newly created component.",
                                      "[ApplicationInitializer::Awake] 'ApplicationInitializer' already created! GameObject has other components, so just destroying newly created component.",
                                      "Loaded scene: Other mode: Additive",
                                      // Both scenes' listeners hear it.
                                      "SceneLoaded Other from initializer", "SceneLoaded Other from initializer"}));
}

// With the app's asset release bound, the notice frees what nothing uses and says what went.
TEST(ApplicationInitializerTest, LowMemoryReleasesTheUnusedAssets) {
  engine::SceneRuntime runtime;
  StartScene source;
  runtime.setSceneSource(&source);
  runtime.loadScene("Start");
  engine::UnusedAssets unused(runtime, nullptr, {});
  // Without this binding the notice logs its first line alone, as the previous test shows; with it
  // the count of freed assets follows, here 0.
  engine::ScopedBinding<engine::UnusedAssets> binding(&unused);
  engine::Log::Capture log;
  runtime.notifyLowMemory();
  EXPECT_EQ(linesOf(log), (std::vector<std::string>{"[ApplicationInitializer::OnLowMemory]",
                                                    "[ApplicationInitializer::OnLowMemory] Freed 0 unused assets"}));
}

}  // namespace
