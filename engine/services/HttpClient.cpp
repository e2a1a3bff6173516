/*
 * Sends HTTP requests without blocking, on one libcurl multi handle that the caller drives through
 * poll. get and postForm go through start, which checks the address, sets up a Transfer and
 * returns a shared HttpRequest; receive then adds the answer to that request as data comes in, and
 * finish writes its result once libcurl reports the end. _transfers owns each Transfer from
 * queueing until poll removes it or the client is destroyed. Nothing here is locked, so calls on
 * one client must not overlap.
 */
#include "engine/services/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/platform/OpenUrl.h"
#include "engine/services/Log.h"

namespace engine {

// Holds what libcurl points into while a request runs: headers, body, errorBuffer and the Transfer
// itself as write target. It must stay at one address until the handle is out of the multi, which
// the unique_ptr in _transfers provides.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;  // the form body; libcurl reads it in place
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::shared_ptr<HttpRequest> request;

  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

CURLM* multiOf(void* multi) { return static_cast<CURLM*>(multi); }

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The host of an http or https address: between the scheme (and any user part) and the port or path.
std::string hostOf(std::string_view rest) {
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // The last '@' ends the user part, so "localhost@Host:80/x" gives "host".
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  // An IPv6 host keeps its brackets, since its own colons would be taken for the start of a port:
  // "[::1]:8080" gives "[::1]". Without a ']', npos + 1 wraps to 0 and the host is empty, which
  // does not count as loopback.
  if (host.starts_with('[')) {
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  std::string lower(host);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

bool isLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  // The top byte alone decides, so the whole 127 block counts as loopback; ntohl makes the shift
  // work whatever the machine's byte order.
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

bool isSendableUrl(std::string_view url) {
  if (!isOpenableUrl(url)) return false;
  constexpr std::string_view kPlain = "http://";
  bool plain = url.size() >= kPlain.size() &&
               std::equal(kPlain.begin(), kPlain.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  return !plain || isLoopbackHost(hostOf(url.substr(kPlain.size())));
}

HttpClient::HttpClient(HttpOptions options) : _options(options) {
  initCurlOnce();
  _multi = curl_multi_init();
  if (!_multi) Log::error("[HttpClient] libcurl could not be set up: no request will be sent");
}

HttpClient::~HttpClient() {
  // libcurl wants easy handles taken out of the multi before they are cleaned up, and the multi
  // cleaned up last. Requests still running are given no result here.
  for (auto& [easy, transfer] : _transfers) curl_multi_remove_handle(multiOf(_multi), transfer->easy);
  _transfers.clear();
  if (_multi) curl_multi_cleanup(multiOf(_multi));
}

std::string HttpClient::encodeForm(const HttpFields& form) const {
  std::string body;
  auto escape = [](const std::string& text) {
    // For length 0 libcurl calls strlen, which gives 0 again because data() ends in a NUL. The
    // pair "a b" and "1&2" becomes a%20b=1%262.
    char* escaped = curl_easy_escape(nullptr, text.data(), int(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
  };
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += escape(name) + '=' + escape(value);
  }
  return body;
}

std::shared_ptr<HttpRequest> HttpClient::postForm(std::string_view url, const HttpFields& form,
                                                  const HttpFields& headers) {
  std::string body = encodeForm(form);
  // Passing a pointer lets an empty form still be a POST: start tests for null, not for emptiness.
  return start(url, headers, &body);
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string_view url, const HttpFields& headers) {
  return start(url, headers, nullptr);
}

std::shared_ptr<HttpRequest> HttpClient::start(std::string_view url, const HttpFields& headers,
                                               const std::string* formBody) {
  auto request = std::make_shared<HttpRequest>();
  // Callers get a finished request instead of null; a Transfer made so far is freed on return.
  auto fail = [&](std::string error) {
    request->_result = HttpResult::ConnectionError;
    request->_error = std::move(error);
    return request;
  };
  if (!isSendableUrl(url)) return fail("only https addresses are sent (plain http only to this machine)");
  if (!_multi) return fail("the HTTP client is not available");

  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBytes = _options.maxResponseBytes;
  transfer->easy = curl_easy_init();
  if (!transfer->easy) return fail("the request could not be created");
  CURL* easy = transfer->easy;
  std::string address(url);
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed, so the address checked above is the one requested; a 302 reaches
  // finish as a Success with that code.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(_options.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(_options.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  for (const auto& [name, value] : headers) {
    // A line break would start a header of the caller's data; such a header is not sent.
    if ((name + value).find_first_of("\r\n") != std::string::npos) return fail("header '" + name + "' holds a line break");
    transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
  }
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  if (formBody) {
    transfer->body = *formBody;
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(transfer->body.size()));
  }
  if (curl_multi_add_handle(multiOf(_multi), easy) != CURLM_OK) return fail("the request could not be queued");
  _transfers.emplace(easy, std::move(transfer));
  return request;
}

std::size_t HttpClient::receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  std::string& text = transfer.request->_text;
  // With maxBytes 10 and 6 bytes held, 4 more are taken but 5 are refused whole; the 6 stay in the
  // request.
  if (text.size() + bytes > transfer.maxBytes) {
    transfer.tooLarge = true;
    return 0;  // makes libcurl end the transfer with a write error
  }
  text.append(data, bytes);
  return bytes;
}

void HttpClient::finish(Transfer& transfer, int curlCode) {
  HttpRequest& request = *transfer.request;
  auto code = CURLcode(curlCode);
  if (code == CURLE_OK) {
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &request._responseCode);
    if (request._responseCode >= 400) {
      request._result = HttpResult::ProtocolError;
      request._error = "HTTP/1.1 " + std::to_string(request._responseCode);
    } else {
      request._result = HttpResult::Success;
    }
    return;
  }
  // Tested before the general case, since libcurl reports the refused write only as a write error.
  if (transfer.tooLarge) {
    request._result = HttpResult::DataProcessingError;
    request._error = "the answer is larger than " + std::to_string(transfer.maxBytes) + " bytes";
    return;
  }
  request._result = HttpResult::ConnectionError;
  request._error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
}

void HttpClient::poll() {
  if (_transfers.empty()) return;
  int running = 0;
  // Does what can be done now without waiting, so poll has to be called repeatedly for requests to
  // move on.
  curl_multi_perform(multiOf(_multi), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multiOf(_multi), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto found = _transfers.find(message->easy_handle);
    if (found == _transfers.end()) continue;
    // finish comes first: removing the handle makes message invalid, and erasing destroys the
    // Transfer with its error text.
    finish(*found->second, message->data.result);
    curl_multi_remove_handle(multiOf(_multi), message->easy_handle);
    _transfers.erase(found);
  }
}

}  // namespace engine
