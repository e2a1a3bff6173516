#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/routine/Wait.h"
#include "engine/scene/Component.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Log.h"
#include "game/services/VornAPIResponseDTO.h"

namespace engine {
class Settings;
}

// The studio backend's HTTP client: form POSTs (and GETs) with a bearer token, awaited in
// routines, answers unpacked from VornAPIResponseDTO. The base address and the token come from
// the settings ("backendUrl", "backendToken"); without an address nothing is sent. The token is
// never logged.
class VornAPI : public engine::Component {
 public:
  using ErrorCallback = std::function<void(const std::string&)>;
  using TextCallback = std::function<void(const std::string&)>;


  // The base address (ending with a slash), empty when no backend is configured.
  const std::string& baseUrl() const { return BASE_ULR; }
  const std::string& accessToken() const { return _accessToken; }

  void updateUserSaveGame(const std::string& userID, const std::string& deviceID, const std::string& saveData,
                          TextCallback onSuccess, ErrorCallback onError);
  void updateUserLogs(const std::string& userID, const std::string& deviceID, const std::string& logData,
                      TextCallback onSuccess, ErrorCallback onError);
  void addLog(const std::string& userID, const std::string& deviceID, const std::string& logData,
              const std::string& logType, TextCallback onSuccess, ErrorCallback onError);

  template <class T>
  void postZRAPIResponse(const std::string& address, const engine::HttpFields& form, const std::string& token,
                         ErrorCallback onError, std::function<void(const T&)> onSuccess) {
    startRoutine(postRequest(address, form, token, onError,
                             [this, address, onError, onSuccess](const std::string& text) {
                               parseZRAPIResponse<T>(address, text, onError, onSuccess);
                             }));
  }

  template <class T>
  void getZRAPIResponse(const std::string& address, ErrorCallback onError, std::function<void(const T&)> onSuccess) {
    startRoutine(getRequest(address, onError, [this, address, onError, onSuccess](const std::string& text) {
      parseZRAPIResponse<T>(address, text, onError, onSuccess);
    }));
  }

  // An unreadable envelope goes to the error callback like any other failure, so it is logged
  // where the caller logs failures.
  template <class T>
  void parseZRAPIResponse(const std::string& address, const std::string& text, const ErrorCallback& onError,
                          const std::function<void(const T&)>& onSuccess) {
    std::string problem;
    auto response = VornAPIResponseDTO<T>::parse(text, problem);
    if (!response) {
      if (onError) onError("Unreadable answer: " + address + "\n" + problem);
      return;
    }
    if (response->errorCode != 0) {
      if (onError)
        onError("Returned with error: " + address + "\n + " + response->message +
                ", errorCode: " + std::to_string(response->errorCode));
    } else if (response->data) {
      if (onSuccess) onSuccess(*response->data);
    } else if (onError) {
      onError("Null data returned: " + address);
    }
  }

  engine::Routine postRequest(std::string address, engine::HttpFields form, std::string token, ErrorCallback onError,
                              TextCallback onSuccess);
  engine::Routine getRequest(std::string address, ErrorCallback onError, TextCallback onSuccess);

 protected:
  void awake() override;

 private:
  // True when requests can go out; logs why not once per component.
  bool canSend();
  void postText(const char* path, engine::HttpFields form, TextCallback onSuccess, ErrorCallback onError);
  engine::Routine awaitRequest(std::shared_ptr<engine::HttpRequest> request, std::string errorPrefix,
                               ErrorCallback onError, TextCallback onSuccess);

  std::string BASE_ULR;
  std::string _accessToken;  // a secret: never logged, never serialized
  bool _offLogged = false;
};
