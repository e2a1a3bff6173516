/*
 * Runs the HTTP client against a small server on this machine and checks what is sent, how
 * outcomes are reported and which addresses are refused. The tests drive an accepted request by
 * polling the client until it is done, either through pollUntilDone() or, in the last test,
 * through the frames of a scene runtime. A refused request is done as soon as it is created.
 */
#include "engine/services/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/routine/Wait.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "support/LoopbackServer.h"

using namespace std::chrono_literals;

namespace {

// Polls until the request is done or five real seconds pass.
bool pollUntilDone(engine::HttpClient& client, const engine::HttpRequest& request) {
  auto until = std::chrono::steady_clock::now() + 5s;
  while (!request.isDone() && std::chrono::steady_clock::now() < until) {
    client.poll();
    std::this_thread::sleep_for(1ms);
  }
  return request.isDone();
}

// Members are destroyed in reverse order, so the client goes while the server still exists; keep
// the server declared first.
class HttpClientTest : public ::testing::Test {
 protected:
  test::LoopbackServer server;
  engine::HttpClient client;
};

}  // namespace

TEST_F(HttpClientTest, PostSendsFormFieldsInOrderWithHeaders) {
  server.answer(200, R"({"ok":true})");
  // The values hold characters with a meaning in form encoding: sent raw, "a b&c=d" would split at
  // the & into two fields, and the + in "ü/+%" would arrive as a space.
  auto request = client.postForm(server.baseUrl() + "user/saveData",
                                 {{"userID", "a b&c=d"}, {"deviceID", "ü/+%"}, {"saveData", R"({"x":[1,2]})"}},
                                 {{"Authorization", "Bearer tok"}});
  ASSERT_TRUE(pollUntilDone(client, *request));
  EXPECT_EQ(request->result(), engine::HttpResult::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), R"({"ok":true})");
  EXPECT_TRUE(request->error().empty());
  EXPECT_EQ(client.inFlight(), 0u);

  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].path, "/user/saveData");
  EXPECT_EQ(received[0].authorization, "Bearer tok");
  EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
  using Fields = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(received[0].form,
            (Fields{{"userID", "a b&c=d"}, {"deviceID", "ü/+%"}, {"saveData", R"({"x":[1,2]})"}}));
}

TEST_F(HttpClientTest, ErrorStatusesAreProtocolErrorsWithTheBodyKept) {
  // An error status is still an answer: code and body must be kept beside ProtocolError, and the
  // error text must name the status.
  for (int status : {400, 404, 500, 503}) {
    server.answer(status, "down");
    auto request = client.get(server.baseUrl() + "x");
    ASSERT_TRUE(pollUntilDone(client, *request)) << status;
    EXPECT_EQ(request->result(), engine::HttpResult::ProtocolError) << status;
    EXPECT_EQ(request->responseCode(), status);
    EXPECT_EQ(request->text(), "down");
    EXPECT_NE(request->error().find(std::to_string(status)), std::string::npos) << request->error();
  }
}

TEST_F(HttpClientTest, RefusedAddressesAndHeadersFailAtOnceWithoutSending) {
  struct Case {
    std::string url;
    engine::HttpFields headers;
  };
  // The last row has a good address; its header value carries a line break that would start a
  // second header if sent.
  for (const Case& c : std::vector<Case>{{"file:///etc/passwd", {}},
                                         {"ftp://127.0.0.1/x", {}},
                                         {"", {}},
                                         {"gopher://127.0.0.1/", {}},
                                         {server.baseUrl(), {{"Authorization", "Bearer a\r\nX-Evil: 1"}}}}) {
    auto request = client.postForm(c.url, {{"a", "b"}}, c.headers);
    EXPECT_TRUE(request->isDone()) << c.url;
    EXPECT_EQ(request->result(), engine::HttpResult::ConnectionError) << c.url;
    EXPECT_FALSE(request->error().empty());
  }
  // One poll gives anything queued by mistake the chance to leave before the checks.
  client.poll();
  EXPECT_EQ(client.inFlight(), 0u);
  EXPECT_TRUE(server.received().empty());
}

TEST(HttpClientLimitsTest, SlowAnswerTimesOut) {
  test::LoopbackServer server;
  server.setHandler([](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(600ms);
    response.set_content("late", "text/plain");
  });
  engine::HttpOptions options;
  // The server answers after 600 ms, so this limit must strike first, well inside the five seconds
  // of polling.
  options.timeout = 100ms;
  engine::HttpClient client(options);
  auto request = client.get(server.baseUrl());
  ASSERT_TRUE(pollUntilDone(client, *request));
  EXPECT_EQ(request->result(), engine::HttpResult::ConnectionError);
  EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
}

TEST(HttpClientLimitsTest, OversizedAnswerIsADataProcessingError) {
  test::LoopbackServer server;
  server.answer(200, std::string(1000, 'x'), "text/plain");
  engine::HttpOptions options;
  options.maxResponseBytes = 100;
  engine::HttpClient client(options);
  auto request = client.get(server.baseUrl());
  ASSERT_TRUE(pollUntilDone(client, *request));
  EXPECT_EQ(request->result(), engine::HttpResult::DataProcessingError);
}

TEST(HttpClientLimitsTest, ClosedPortIsAConnectionError) {
  std::string url;
  {
    test::LoopbackServer gone;
    // The address outlives its server: leaving the block shuts the server down, so nothing should
    // listen there when the request is made.
    url = gone.baseUrl();
  }
  engine::HttpClient client;
  auto request = client.get(url);
  ASSERT_TRUE(pollUntilDone(client, *request));
  EXPECT_EQ(request->result(), engine::HttpResult::ConnectionError);
  EXPECT_EQ(request->responseCode(), 0);
}

// A request may carry a bearer token: plain http goes to this machine only.
TEST(HttpClientAddresses, PlainHttpIsSentOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool sent;
  };
  const Case cases[] = {
      {"https://api.example.com/user", true},
      {"http://127.0.0.1:8080/user", true},
      {"http://127.3.4.5/", true},
      {"HTTP://LocalHost/user", true},
      {"http://[::1]:9000/user", true},
      {"http://api.example.com/user", false},
      {"http://10.0.0.7/user", false},
      {"http://127.0.0.1.example.com/", false},
      {"http://127.0.0.1@api.example.com/", false},
      {"http://[::2]/", false},
      {"ftp://127.0.0.1/", false},
  };
  engine::HttpClient client;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(engine::isSendableUrl(c.url), c.sent);
    // Accepted addresses are only judged, not requested, so the test needs no outside network.
    if (!c.sent) {
      auto request = client.get(c.url);
      EXPECT_TRUE(request->isDone()) << "refused before anything is sent";
      EXPECT_EQ(request->error(), "only https addresses are sent (plain http only to this machine)");
    }
  }
  EXPECT_EQ(client.inFlight(), 0u);
}

namespace {

// Sends one form from a routine and stores the answer's text once the request is done. It holds
// the client by reference, so the client must outlive it; in the test the client belongs to the
// fixture and outlives the local runtime.
class Uploader : public engine::Component {
 public:
  Uploader(engine::HttpClient& client, std::string url) : _client(client), _url(std::move(url)) {}
  std::optional<std::string> answer;
  // The test's own share of the request, and a watch that keeps its count readable.
  std::shared_ptr<engine::HttpRequest> kept;
  std::weak_ptr<engine::HttpRequest> watch;

 protected:
  void start() override { startRoutine(C_Send()); }

 private:
  engine::Routine C_Send() {
    auto request = _client.postForm(_url, {{"k", "v"}});
    kept = request;
    watch = request;
    // The lambda captures the shared pointer by value, so it and its copies hold shares of the
    // request until they are destroyed.
    auto done = [request] { return request->isDone(); };
    co_await engine::waitUntil(done);
    answer = request->text();
  }
  engine::HttpClient& _client;
  std::string _url;
};

}  // namespace

TEST_F(HttpClientTest, RoutineAwaitsTheRequestPolledByTheFrame) {
  server.answer(200, "done", "text/plain");
  engine::SceneRuntime runtime;
  // As a system of the runtime the client is polled by frame(), so the loop below does not call
  // poll() itself.
  runtime.addSystem(&client);
  auto uploader = runtime.createObject("Uploader")->addComponent<Uploader>(client, server.baseUrl());
  auto until = std::chrono::steady_clock::now() + 5s;
  while (!uploader->answer && std::chrono::steady_clock::now() < until) {
    runtime.frame(1.f / 60.f);
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(uploader->answer, "done");
  runtime.frame(1.f / 60.f);
  // Once the routine is over only the test's share is left: the wait released each of its
  // copies exactly once.
  EXPECT_EQ(uploader->watch.use_count(), 1);
  runtime.removeSystem(&client);
}
