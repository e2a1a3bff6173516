/*
 * Builds one event per report and hands it to whichever analytics backend is current. The level
 * reports share sendLevel() and differ only in event type, while the others fill in their own
 * fields; all of them end in send(). Fields a report does not set keep the event's defaults.
 */
#include "game/services/Analytics.h"

#include "engine/services/AnalyticsBackend.h"

namespace VornCore {

namespace {

constexpr const char* kMission = "Level";

// With no current backend the event is dropped, not queued, so callers need no check but early
// reports are lost.
void send(const engine::AnalyticsEvent& event) {
  if (engine::AnalyticsBackend* backend = engine::AnalyticsBackend::current()) backend->send(event);
}

// The level number and attempt are passed through unchanged; the caller does the counting.
void sendLevel(engine::AnalyticsEventType type, int level, int attemptNum) {
  engine::AnalyticsEvent event;
  event.type = type;
  event.level = level;
  event.attempt = attemptNum;
  event.missionType = kMission;
  event.missionName = kMission;
  send(event);
}

}  // namespace

void Analytics::levelStart(int level, int attemptNum) {
  sendLevel(engine::AnalyticsEventType::LevelStart, level, attemptNum);
}

void Analytics::levelComplete(int level, int attemptNum) {
  sendLevel(engine::AnalyticsEventType::LevelComplete, level, attemptNum);
}

void Analytics::levelFail(int level, int attemptNum) {
  sendLevel(engine::AnalyticsEventType::LevelFail, level, attemptNum);
}

void Analytics::levelAbandoned(int level, int attemptNum) {
  sendLevel(engine::AnalyticsEventType::LevelAbandoned, level, attemptNum);
}

void Analytics::gameStarted() {
  engine::AnalyticsEvent event;
  event.type = engine::AnalyticsEventType::GameStarted;
  send(event);
}

// The mission id and type come from the caller here, not from kMission, and the event's level is
// left unset.
void Analytics::powerupUsed(const std::string& missionID, const std::string& missionType, int missionAttempt,
                            const std::string& powerupName) {
  engine::AnalyticsEvent event;
  event.type = engine::AnalyticsEventType::PowerupUsed;
  event.attempt = missionAttempt;
  event.missionId = missionID;
  event.missionType = missionType;
  event.powerupName = powerupName;
  send(event);
}

void Analytics::economyEvent() {
  engine::AnalyticsEvent event;
  event.type = engine::AnalyticsEventType::Economy;
  event.transactionName = "name";
  event.transactionType = "type";
  event.transactionId = "transactionId";
  event.productId = "prodcutID";
  event.purchaseLocation = "General";
  send(event);
}

}  // namespace VornCore
