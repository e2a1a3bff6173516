#pragma once

#include <string>

namespace VornCore {

// The one door to the publisher's analytics SDK: game code reports here, never to the SDK. Every
// level report names the mission type and name "Level".
class Analytics {
 public:
  Analytics() = delete;

  static void levelStart(int level, int attemptNum);
  static void levelComplete(int level, int attemptNum);
  static void levelFail(int level, int attemptNum);
  static void levelAbandoned(int level, int attemptNum);

  static void gameStarted();
  static void powerupUsed(const std::string& missionID, const std::string& missionType, int missionAttempt,
                          const std::string& powerupName);
  static void economyEvent();

  // Rewarded-video hooks, for when ads are in.
  static void rewardVideoLoadEvent() {}
  static void rewardVideoLoadFailEvent() {}
  static void rewardVideoStartEvent() {}
  static void rewardVideoShowEvent() {}
  static void rewardVideoShowFailEvent() {}
  static void rewardVideoClickedEvent() {}
  static void rewardVideoEndEvent() {}
  static void rewardVideoCollectEvent() {}
};

}  // namespace VornCore
