/*
 * Reads the backend address and token on awake, then turns each upload call into a form POST run
 * as a routine. The upload calls meet in postText, which drops them when canSend refuses.
 * Otherwise postRequest adds the bearer header and awaitRequest waits for the request to end. A
 * received text goes to the envelope parser in the header, which picks the success or error
 * callback; a failed request goes straight to the error callback.
 */
#include "game/services/VornAPI.h"

#include "engine/core/ScopedBinding.h"
#include "engine/services/Settings.h"

void VornAPI::awake() {
  // Cleared first, so the early return below leaves an empty address and canSend refuses.
  BASE_ULR.clear();
  _accessToken.clear();
  // The settings read at creation: the app binds its own (ScopedBinding<const engine::Settings>).
  // None bound: no backend.
  const engine::Settings* settings = engine::ScopedBinding<const engine::Settings>::current();
  if (!settings) return;
  std::string base = settings->get(engine::Settings::kBackendUrl).value_or("");
  if (!base.empty() && !engine::isSendableUrl(base)) {
    // The token goes with every request: never over plain http to another machine.
    engine::Log::error("[VornAPI] the backend address (setting 'backendUrl') is not an https address "
                       "(plain http only to this machine): nothing will be sent");
    base.clear();
  }
  // Paths are appended as they are: without the slash, a base ending in "api" would give
  // "apiuser/addLog".
  if (!base.empty() && base.back() != '/') base += '/';
  BASE_ULR = std::move(base);
  _accessToken = settings->get(engine::Settings::kBackendToken).value_or("");
}

bool VornAPI::canSend() {
  const char* reason = nullptr;
  if (BASE_ULR.empty()) {
    reason = "[VornAPI] no backend address set (setting 'backendUrl' or DIGFALL_BACKEND_URL): nothing is sent";
  } else if (!engine::HttpClient::current()) {
    reason = "[VornAPI] no HTTP client in this run: nothing is sent";
  }
  if (!reason) return true;
  // One flag covers both reasons, so after either is logged, later refusals are silent even if the
  // reason changes.
  if (!_offLogged) engine::Log::info(reason);
  _offLogged = true;
  return false;
}

void VornAPI::postText(const char* path, engine::HttpFields form, TextCallback onSuccess, ErrorCallback onError) {
  // Neither callback runs when sending is off, so a caller must not wait for one.
  if (!canSend()) return;
  postZRAPIResponse<std::string>(BASE_ULR + path, form, _accessToken, std::move(onError), std::move(onSuccess));
}

void VornAPI::updateUserSaveGame(const std::string& userID, const std::string& deviceID, const std::string& saveData,
                                 TextCallback onSuccess, ErrorCallback onError) {
  postText("user/saveData", {{"userID", userID}, {"deviceID", deviceID}, {"saveData", saveData}},
           std::move(onSuccess), std::move(onError));
}

void VornAPI::updateUserLogs(const std::string& userID, const std::string& deviceID, const std::string& logData,
                             TextCallback onSuccess, ErrorCallback onError) {
  postText("user/saveLogs", {{"userID", userID}, {"deviceID", deviceID}, {"logData", logData}},
           std::move(onSuccess), std::move(onError));
}

void VornAPI::addLog(const std::string& userID, const std::string& deviceID, const std::string& logData,
                     const std::string& logType, TextCallback onSuccess, ErrorCallback onError) {
  postText("user/addLog", {{"userID", userID}, {"deviceID", deviceID}, {"logData", logData}, {"logType", logType}},
           std::move(onSuccess), std::move(onError));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's strings could dangle during the wait.
engine::Routine VornAPI::postRequest(std::string address, engine::HttpFields form, std::string token,
                                     ErrorCallback onError, TextCallback onSuccess) {
  engine::HttpClient* client = engine::HttpClient::current();
  // Checked again because postZRAPIResponse can be called directly, without canSend. Here the
  // missing client does reach the error callback.
  if (!client) {
    if (onError) onError("Post error: " + address + "\nno HTTP client");
    co_return;
  }
  engine::HttpFields headers;
  headers.emplace_back("Authorization", "Bearer " + token);
  co_await awaitRequest(client->postForm(address, form, headers), "Post error: " + address, std::move(onError),
                        std::move(onSuccess));
}

engine::Routine VornAPI::getRequest(std::string address, ErrorCallback onError, TextCallback onSuccess) {
  engine::HttpClient* client = engine::HttpClient::current();
  if (!client) {
    if (onError) onError("Get error: " + address + "\nno HTTP client");
    co_return;
  }
  // Unlike the POST, this sends no Authorization header.
  co_await awaitRequest(client->get(address), "Get error: " + address, std::move(onError), std::move(onSuccess));
}

// The request is shared with the client only; it is released however this routine ends.
engine::Routine VornAPI::awaitRequest(std::shared_ptr<engine::HttpRequest> request, std::string errorPrefix,
                                      ErrorCallback onError, TextCallback onSuccess) {
  auto done = [request] { return request->isDone(); };
  co_await engine::waitUntil(done);
  if (request->result() == engine::HttpResult::Success) {
    // Success here means only that the request itself worked. For calls made through
    // postZRAPIResponse or getZRAPIResponse, this callback parses the envelope and may still end
    // in an error.
    if (onSuccess) onSuccess(request->text());
  } else if (onError) {
    onError(errorPrefix + "\n" + request->error());
  }
}
