/*
 * Runs the uploader against a loopback HTTP server and checks the requests it sends and the log
 * lines that follow each answer. A level-loaded event or a direct call makes the uploader send a
 * form through the bound HTTP client. That client is a system of the runtime, so a test has to
 * keep running frames until the answer shows up. The address and token come from a settings file
 * that must be written before the uploader is built.
 */
#include "game/services/VornAnalytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/ScopedBinding.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "framework/events/Dispatcher.h"
#include "game/events/Events.h"
#include "game/data/DataSO.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "engine/serial/FieldAccess.h"
#include "tests/support/TestWorld.h"

using namespace std::chrono_literals;

namespace {

class VornAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears both variables so that values from the surrounding environment cannot mix with those
    // the tests write to settings.json.
    unsetenv("DIGFALL_BACKEND_URL");
    unsetenv("DIGFALL_BACKEND_TOKEN");
    runtime.addSystem(&client);
    runtime.createObject("Dispatcher")->addComponent<Vorn::Dispatcher>();
    data.setName("DataSO");
    data.level = 7;
  }
  void TearDown() override {
    // The runtime was given the client's address, so the registration is ended while both objects
    // still exist.
    runtime.removeSystem(&client);
  }

  // Builds the uploader with settings.json holding these values (an empty value is left out).
  VornAnalytics* makeUploader(const std::string& url, const std::string& token,
                              std::vector<engine::Ref<Vorn::BaseScriptableObject>> assets = {}) {
    nlohmann::json file = nlohmann::json::object();
    if (!url.empty()) file["backendUrl"] = url;
    if (!token.empty()) file["backendToken"] = token;
    EXPECT_TRUE(engine::writeAtomically(*folder.path("settings.json"), file.dump()));
    // The binding points at the current Settings object, so it is released before that object is
    // replaced. Tests that call this function in a loop depend on this order.
    settingsBinding.reset();
    settings = std::make_unique<engine::Settings>(folder);
    settingsBinding.emplace(settings.get());
    engine::GameObject* object = runtime.createObject("VornAnalytics");
    auto api = object->addComponent<VornAPI>();
    auto uploader = object->addComponent<VornAnalytics>();
    // Without an explicit list the upload holds just the fixture's own data asset.
    if (assets.empty()) assets.push_back(&data);
    engine::setField(*uploader, "VornAPI", test::TestWorld::refTo(*api));
    nlohmann::json saveData = nlohmann::json::array();
    // The list order is kept, which matters when two assets share a name.
    for (const auto& asset : assets) saveData.push_back(test::TestWorld::refTo(*asset));
    engine::setField(*uploader, "_saveData", saveData);
    return uploader;
  }

  void raiseLevelLoaded() {
    Vorn::Event<Vorn::ObjectPayload> loaded(Events::LEVEL_LOADED, nullptr);
    Vorn::Dispatcher::instance()->dispatch(runtime.createObject("LevelManager"), loaded);
  }

  // Frames until a log line holds the text, or three real seconds pass.
  bool runUntilLogged(const engine::Log::Capture& log, std::string_view text) {
    // The answer crosses a real socket, so the limit uses the real clock and not the simulated
    // frame time. The short sleep leaves the server time to respond between frames.
    auto until = std::chrono::steady_clock::now() + 3s;
    while (!log.contains(text) && std::chrono::steady_clock::now() < until) {
      runtime.frame(1.f / 60.f);
      std::this_thread::sleep_for(1ms);
    }
    // Checked once more so that a line written by the last frame before the deadline still counts.
    return log.contains(text);
  }

  test::TempFolder tmp;
  engine::DataFolder folder{tmp / "digfall"};
  std::unique_ptr<engine::Settings> settings;
  std::optional<engine::ScopedBinding<const engine::Settings>> settingsBinding;
  engine::HttpClient client;
  engine::ScopedBinding<engine::HttpClient> clientBinding{&client};
  engine::SceneRuntime runtime;
  test::LoopbackServer server;
  DataSO data;
};

}  // namespace

TEST_F(VornAnalyticsTest, LevelLoadedUploadsTheSaveAsFormWithBearerToken) {
  server.answer(200, R"({"errorCode":0,"message":"","data":"ok"})");
  makeUploader(server.baseUrl(), "s3cret-token");
  engine::Log::Capture log;
  raiseLevelLoaded();
  // The success line means that the request has been served, so the server's list can be read
  // after it.
  ASSERT_TRUE(runUntilLogged(log, "[VornAnalytics]: onSaveSuccess - ok"));
  // The token goes out in the header checked below but must not appear in the log.
  EXPECT_FALSE(log.contains("s3cret-token"));

  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, "/user/saveData");
  EXPECT_EQ(received[0].authorization, "Bearer s3cret-token");
  ASSERT_EQ(received[0].form.size(), 3u);
  EXPECT_EQ(received[0].form[0], (std::pair<std::string, std::string>{"userID", "TamberNotFound"}));
  EXPECT_EQ(received[0].form[1], (std::pair<std::string, std::string>{"deviceID", "TamberNotFound"}));
  EXPECT_EQ(received[0].form[2].first, "saveData");
  // The save travels as JSON text inside a form field, keyed by asset name; the name and the level
  // 7 both come from SetUp.
  auto upload = nlohmann::json::parse(received[0].form[2].second);
  EXPECT_EQ(upload["DataSO"]["level"], 7);
}

TEST_F(VornAnalyticsTest, LogUploadsUseTheirPathsAndFields) {
  server.answer(200, R"({"errorCode":0,"message":"","data":"ok"})");
  VornAnalytics* uploader = makeUploader(server.baseUrl(), "");
  engine::Log::Capture log;
  uploader->testSetLogList();
  uploader->testAddLog();
  auto until = std::chrono::steady_clock::now() + 3s;
  // Two uploads are under way, so the wait counts requests at the server instead of looking for
  // one log line.
  while (server.received().size() < 2 && std::chrono::steady_clock::now() < until) {
    runtime.frame(1.f / 60.f);
    std::this_thread::sleep_for(1ms);
  }
  auto received = server.received();
  ASSERT_EQ(received.size(), 2u);
  // The two requests may arrive in either order, so sorting by path gives the checks below fixed
  // positions.
  std::sort(received.begin(), received.end(), [](auto& a, auto& b) { return a.path < b.path; });
  EXPECT_EQ(received[0].path, "/user/addLog");
  using Fields = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(received[0].form, (Fields{{"userID", "TamberNotFound"}, {"deviceID", "TamberNotFound"},
                                      {"logData", "{'test': 1}"}, {"logType", "1"}}));
  EXPECT_EQ(received[1].path, "/user/saveLogs");
  EXPECT_EQ(received[1].form, (Fields{{"userID", "TamberNotFound"}, {"deviceID", "TamberNotFound"},
                                      {"logData", "{'test': 1}"}}));
  // An empty token still sends the header; the server trims the trailing space.
  EXPECT_EQ(received[1].authorization, "Bearer");
}

TEST_F(VornAnalyticsTest, BadAnswersAreLoggedAsFailuresAndChangeNothing) {
  struct Case {
    int status;
    std::string body;
    std::string expected;
  };
  // The base address already ends in a slash, so the path is added without one.
  std::string save = server.baseUrl() + "user/saveData";
  // The rows also fix which failure is named first. Status 500 is a post error even though its
  // body would parse, and errorCode 3 with null data reports the server's error and not the
  // missing data. The expected text is a fragment of the log, so the shorter rows leave out the
  // address.
  for (const Case& c : std::vector<Case>{
           {200, R"({"errorCode":3,"message":"bad","data":null})",
            "onSaveFail - Returned with error: " + save + "\n + bad, errorCode: 3"},
           {200, R"({"errorCode":0,"message":""})", "onSaveFail - Null data returned: " + save},
           {200, R"({"errorCode":0,"message":"","data":null})", "onSaveFail - Null data returned: " + save},
           {500, R"({"errorCode":0,"data":"ok"})", "onSaveFail - Post error: " + save + "\nHTTP/1.1 500"},
           {200, "<html>down</html>", "onSaveFail - Unreadable answer: " + save + "\nthe answer is not valid JSON at line 1, column 1"},
           {200, R"({"message":"","data":"ok"})", "Unreadable answer: " + save + "\nerrorCode is missing"},
           {200, R"({"errorCode":"0","data":"ok"})", "errorCode is missing or not an integer"},
           {200, R"({"errorCode":0,"data":5})", "data has the wrong type"},
           {200, R"(["errorCode",0])", "not a JSON object"},
       }) {
    server.answer(c.status, c.body);
    VornAnalytics* uploader = makeUploader(server.baseUrl(), "t");
    int levelBefore = data.level;
    bool ratedBefore = data.isRated;
    // A new capture per row stops the failure line of an earlier row from satisfying this one.
    engine::Log::Capture log;
    uploader->updateSave();
    EXPECT_TRUE(runUntilLogged(log, c.expected)) << c.body << "\n" << log.text();
    EXPECT_FALSE(log.contains("onSaveSuccess")) << c.body;
    EXPECT_EQ(data.level, levelBefore);
    EXPECT_EQ(data.isRated, ratedBefore);
    // Removes the uploader so that the next row runs with only its own.
    runtime.destroyImmediate(&uploader->gameObject());
  }
}

TEST_F(VornAnalyticsTest, TimeoutIsAFailure) {
  // Swaps in a client that gives up after 100 ms while the server holds its answer for 500 ms, so
  // the timeout always comes first.
  runtime.removeSystem(&client);
  engine::HttpOptions options;
  options.timeout = 100ms;
  engine::HttpClient quick(options);
  engine::ScopedBinding<engine::HttpClient> quickBinding(&quick);
  runtime.addSystem(&quick);
  server.setHandler([](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(500ms);
    response.set_content(R"({"errorCode":0,"data":"ok"})", "application/json");
  });
  VornAnalytics* uploader = makeUploader(server.baseUrl(), "t");
  engine::Log::Capture log;
  uploader->updateSave();
  EXPECT_TRUE(runUntilLogged(log, "onSaveFail - Post error: " + server.baseUrl() + "user/saveData\n"));
  EXPECT_TRUE(log.contains("timed out"));
  // The quick client is a local, so it leaves the runtime before it is destroyed. The fixture's
  // client goes back in because TearDown removes it.
  runtime.removeSystem(&quick);
  runtime.addSystem(&client);
}

TEST_F(VornAnalyticsTest, NoBaseAddressSendsNothingAndSaysSoOnce) {
  VornAnalytics* uploader = makeUploader("", "s3cret");
  engine::Log::Capture log;
  // Two separate triggers, the event and the direct call, must together produce a single log line.
  raiseLevelLoaded();
  uploader->updateSave();
  for (int i = 0; i < 10; ++i) runtime.frame(1.f / 60.f);
  EXPECT_TRUE(server.received().empty());
  int lines = 0;
  // Each comparison adds 0 or 1, so the sum is the number of matching lines.
  for (const auto& line : log.lines()) lines += line.text.find("no backend address set") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(log.contains("s3cret"));
}

TEST_F(VornAnalyticsTest, APlainHttpBackendElsewhereGetsNothing) {
  // Capturing starts before the uploader is built, so a line logged during construction is
  // included too.
  engine::Log::Capture log;
  VornAnalytics* uploader = makeUploader("http://api.example.com/", "s3cret");
  uploader->updateSave();
  runtime.frame(1.f / 60.f);
  EXPECT_TRUE(log.contains("the backend address (setting 'backendUrl') is not an https address")) << log.text();
  // The address does not point at the loopback server, so the client's own count is what shows
  // that no request was started.
  EXPECT_EQ(client.inFlight(), 0u);
  EXPECT_FALSE(log.contains("s3cret"));
}

TEST_F(VornAnalyticsTest, AssetsWithTheSameNameUploadTheLaterOne) {
  DataSO later;
  later.setName("DataSO");
  later.level = 42;
  VornAnalytics* uploader = makeUploader(server.baseUrl(), "", {&data, &later});
  // Asset names become the object's keys, so two equal names leave one entry. The later asset in
  // the list wins: 42 and not the fixture's 7.
  auto upload = nlohmann::json::parse(uploader->saveDataJson());
  ASSERT_EQ(upload.size(), 1u);
  EXPECT_EQ(upload["DataSO"]["level"], 42);
}
