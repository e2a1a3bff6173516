/*
 * Turns an event type into its fixed text through a switch without a default, so a compiler with
 * switch warnings on can point out an enumerator that has no case.
 */
#include "engine/services/AnalyticsBackend.h"

namespace engine {

const char* analyticsEventName(AnalyticsEventType type) {
  switch (type) {
    case AnalyticsEventType::GameStarted: return "gameStarted";
    case AnalyticsEventType::LevelStart: return "levelStart";
    case AnalyticsEventType::LevelComplete: return "levelComplete";
    case AnalyticsEventType::LevelFail: return "levelFail";
    case AnalyticsEventType::LevelAbandoned: return "levelAbandoned";
    case AnalyticsEventType::PowerupUsed: return "powerupUsed";
    case AnalyticsEventType::Economy: return "economyEvent";
  }
  return "unknown";
}

}  // namespace engine
