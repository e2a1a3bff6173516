#pragma once

#include <string_view>

// Why a level failed: the payload of "LEVEL_FAILED" and the failure popup's data.
enum class GameFailType : int { Default = 0, AllBallsUsed = 1, AllItemsUsed = 2, NotEnoughBall = 3 };

constexpr std::string_view gameFailTypeName(GameFailType type) {
  switch (type) {
    case GameFailType::Default: return "Default";
    case GameFailType::AllBallsUsed: return "AllBallsUsed";
    case GameFailType::AllItemsUsed: return "AllItemsUsed";
    case GameFailType::NotEnoughBall: return "NotEnoughBall";
  }
  return "Unknown";
}
