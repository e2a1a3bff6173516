/*
 * Turns each analytics event into one JSON object and appends it as a line to a file whose path is
 * settled once, at construction. Each send opens, flushes and closes the file itself.
 */
#include "engine/services/JsonlAnalyticsBackend.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"

namespace engine {

JsonlAnalyticsBackend::JsonlAnalyticsBackend(const DataFolder& folder) : _file(folder.path(kFileName)) {}

void JsonlAnalyticsBackend::send(const AnalyticsEvent& event) {
  nlohmann::ordered_json line;
  line["event"] = analyticsEventName(event.type);
  line["level"] = event.level;
  line["attempt"] = event.attempt;
  // An empty string leaves its key out, whereas level and attempt are written even when they are
  // 0.
  auto optional = [&line](const char* name, const std::string& value) {
    if (!value.empty()) line[name] = value;
  };
  optional("missionType", event.missionType);
  optional("missionName", event.missionName);
  optional("missionId", event.missionId);
  optional("powerupName", event.powerupName);
  optional("transactionName", event.transactionName);
  optional("transactionType", event.transactionType);
  optional("transactionId", event.transactionId);
  optional("productId", event.productId);
  optional("purchaseLocation", event.purchaseLocation);

  bool written = false;
  if (_file) {
    std::ofstream out(*_file, std::ios::app | std::ios::binary);
    // The replace handler swaps invalid UTF-8 for U+FFFD where the default would throw. Line
    // breaks inside values are escaped, so an event stays on one line.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Buffered output may fail only when flushed, so the stream is tested afterwards.
    out.flush();
    written = bool(out);
  }
  // One line per run is enough: a full disk would otherwise flood the log.
  if (!written && !_failureLogged) {
    _failureLogged = true;
    Log::error(std::string("[Analytics] reports cannot be written to ") + kFileName);
  }
}

}  // namespace engine
