#pragma once

#include <filesystem>
#include <optional>

#include "engine/services/AnalyticsBackend.h"

namespace engine {

class DataFolder;

// Appends each report as one JSON line to "analytics.jsonl" in the data folder, so a desktop
// run leaves a readable trace of what a phone would have sent. The file is owner-only (one that
// others may read is tightened once a report went in) and never written through a link: when
// the name holds a link, a file with other hard links or anything but a regular file, that is
// logged once and the run's reports are dropped.
class JsonlAnalyticsBackend : public AnalyticsBackend {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit JsonlAnalyticsBackend(const DataFolder& folder);

  void send(const AnalyticsEvent& event) override;
  const std::optional<std::filesystem::path>& file() const { return _file; }

 private:
  std::optional<std::filesystem::path> _file;
  bool _checked = false;  // its permissions, at the first report written
  bool _failureLogged = false;
  bool _dropped = false;
};

}  // namespace engine
