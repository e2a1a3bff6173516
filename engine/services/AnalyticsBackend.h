#pragma once

#include <string>
#include <vector>

#include "engine/core/ScopedBinding.h"

namespace engine {

enum class AnalyticsEventType { GameStarted, LevelStart, LevelComplete, LevelFail, LevelAbandoned, PowerupUsed, Economy };

// The event name written to logs and files: "levelStart", "levelComplete", ...
const char* analyticsEventName(AnalyticsEventType type);

// One report to the publisher's analytics SDK. Members a report does not use stay empty.
struct AnalyticsEvent {
  AnalyticsEventType type = AnalyticsEventType::GameStarted;
  int level = 0;
  int attempt = 0;
  std::string missionType;
  std::string missionName;
  std::string missionId;
  std::string powerupName;
  // Economy reports: the transaction and where it happened.
  std::string transactionName;
  std::string transactionType;
  std::string transactionId;
  std::string productId;
  std::string purchaseLocation;

  friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

// Stand-in for the publisher's analytics SDK: where reports go. The app binds one for its run
// (ScopedBinding<AnalyticsBackend>); with none bound, reports are dropped.
class AnalyticsBackend {
 public:
  virtual ~AnalyticsBackend() = default;
  virtual void send(const AnalyticsEvent& event) = 0;

  static AnalyticsBackend* current() { return ScopedBinding<AnalyticsBackend>::current(); }
};

// Keeps every report, for tests.
class RecordingAnalyticsBackend : public AnalyticsBackend {
 public:
  void send(const AnalyticsEvent& event) override { _events.push_back(event); }
  const std::vector<AnalyticsEvent>& events() const { return _events; }
  void clear() { _events.clear(); }

 private:
  std::vector<AnalyticsEvent> _events;
};

}  // namespace engine
