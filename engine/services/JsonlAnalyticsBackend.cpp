#include "engine/services/JsonlAnalyticsBackend.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"

namespace engine {

JsonlAnalyticsBackend::JsonlAnalyticsBackend(const DataFolder& folder) : _file(folder.path(kFileName)) {}

void JsonlAnalyticsBackend::send(const AnalyticsEvent& event) {
  if (_dropped) return;
  nlohmann::ordered_json line;
  line["event"] = analyticsEventName(event.type);
  line["level"] = event.level;
  line["attempt"] = event.attempt;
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

  AppendOutcome outcome = AppendOutcome::Failed;
  if (_file) {
    outcome = appendLine(*_file, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
  }
  // Only a file this backend may write to is ours to tighten: never a link's target.
  if (outcome == AppendOutcome::Appended && !_checked) {
    _checked = true;
    restrictToOwner(*_file);
  }
  if (outcome == AppendOutcome::NotARegularFile) {
    // A planted link must never steer our writes somewhere else: nothing more goes there this run.
    _dropped = true;
    Log::error("[Analytics] '" + _file->string() +
               "' is a link or not a regular file; it is left alone and this run's reports are dropped");
  } else if (outcome == AppendOutcome::Failed && !_failureLogged) {
    // One line per run is enough: a full disk would otherwise flood the log.
    _failureLogged = true;
    Log::error(std::string("[Analytics] reports cannot be written to ") + kFileName);
  }
}

}  // namespace engine
