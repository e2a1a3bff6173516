#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

// A plain-HTTP server on 127.0.0.1 at a free port, answering on its own thread until destroyed.
// Every request is kept for the test to read; the answer comes from a replaceable handler.
class LoopbackServer {
 public:
  struct Received {
    std::string method;
    std::string path;
    std::string authorization;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> form;  // in arrival order
  };
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  LoopbackServer() {
    auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      Handler handler;
      {
        std::lock_guard lock(_mutex);
        Received received{request.method, request.path, request.get_header_value("Authorization"),
                          request.get_header_value("Content-Type"), {}};
        received.form = decodeForm(request.body);
        _received.push_back(std::move(received));
        handler = _handler;
      }
      if (handler) handler(request, response);
    };
    // One request per connection, so stopping never waits out a kept-alive client.
    _server.set_keep_alive_max_count(1);
    _server.Post(".*", serve);
    _server.Get(".*", serve);
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    _server.stop();
    _thread.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:<port>/"
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

  void setHandler(Handler handler) {
    std::lock_guard lock(_mutex);
    _handler = std::move(handler);
  }
  // Answers every request with this status and body.
  void answer(int status, std::string body, std::string contentType = "application/json") {
    setHandler([=](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, contentType.c_str());
    });
  }

  std::vector<Received> received() const {
    std::lock_guard lock(_mutex);
    return _received;
  }

 private:
  // The URL-encoded body's fields in their order (the server's own parse sorts them).
  static std::vector<std::pair<std::string, std::string>> decodeForm(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start < body.size()) {
      std::size_t end = body.find('&', start);
      if (end == std::string::npos) end = body.size();
      std::string pair = body.substr(start, end - start);
      std::size_t eq = pair.find('=');
      std::string name = pair.substr(0, eq);
      std::string value = eq == std::string::npos ? "" : pair.substr(eq + 1);
      fields.emplace_back(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
      start = end + 1;
    }
    return fields;
  }

  httplib::Server _server;
  int _port = 0;
  std::thread _thread;
  mutable std::mutex _mutex;
  Handler _handler;
  std::vector<Received> _received;
};

}  // namespace test
