#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

enum class HttpResult {
  InProgress,
  Success,
  ConnectionError,      // no answer: refused, unreachable, TLS failure, time-out, bad address
  ProtocolError,        // an answer with an HTTP error status (400 and up)
  DataProcessingError,  // an answer the client could not take (too large)
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// One request in flight. Filled in by HttpClient::poll on the main thread, so a routine can
// wait for it with a named predicate (see waitUntil):
//   auto done = [r] { return r->isDone(); };
//   co_await engine::waitUntil(done);
class HttpRequest {
 public:
  bool isDone() const { return _result != HttpResult::InProgress; }
  HttpResult result() const { return _result; }
  // The HTTP status, 0 when no answer came.
  long responseCode() const { return _responseCode; }
  // The response body as received (also for error statuses).
  const std::string& text() const { return _text; }
  // Empty on success, else what went wrong, for logs.
  const std::string& error() const { return _error; }

 private:
  friend class HttpClient;
  HttpResult _result = HttpResult::InProgress;
  long _responseCode = 0;
  std::string _text;
  std::string _error;
};

struct HttpOptions {
  // Whole-transfer limit; a request never waits forever.
  std::chrono::milliseconds timeout{30000};
  std::chrono::milliseconds connectTimeout{10000};
  // Larger bodies end the request as a DataProcessingError.
  std::size_t maxResponseBytes = 1 << 20;
};

// The addresses the client sends to: https anywhere, plain http only to this machine
// ("localhost", 127.x.x.x, "[::1]"), because a request may carry a bearer token.
bool isSendableUrl(std::string_view url);

// Asynchronous HTTP on libcurl's multi interface, stepped once per frame (beginFrame) on the main
// thread. Only sendable addresses (above) are sent; TLS peer and host verification are always on,
// redirects are not followed.
class HttpClient : public RuntimeSystem {
 public:
  explicit HttpClient(HttpOptions options = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The app's client for components that are never handed one (ScopedBinding<HttpClient>).
  // Null when unbound.
  static HttpClient* current() { return ScopedBinding<HttpClient>::current(); }

  // A POST of URL-encoded form fields with extra headers ("Name", "value").
  std::shared_ptr<HttpRequest> postForm(std::string_view url, const HttpFields& form, const HttpFields& headers = {});
  std::shared_ptr<HttpRequest> get(std::string_view url, const HttpFields& headers = {});

  // Moves every transfer on and completes the finished ones. Cheap when idle.
  void poll();
  std::size_t inFlight() const { return _transfers.size(); }

  void beginFrame() override { poll(); }

 private:
  struct Transfer;

  std::shared_ptr<HttpRequest> start(std::string_view url, const HttpFields& headers, const std::string* formBody);
  std::string encodeForm(const HttpFields& form) const;
  static void finish(Transfer& transfer, int curlCode);
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);

  HttpOptions _options;
  void* _multi = nullptr;  // CURLM*, kept out of the header so no caller sees curl
  std::map<void*, std::unique_ptr<Transfer>> _transfers;

};

}  // namespace engine
