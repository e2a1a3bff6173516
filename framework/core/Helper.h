#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Vorn::Utility {

// Small helpers: money texts, timestamps, hex colours and scale keeping.
class Helper {
 public:
  Helper() = delete;

  // "1.2K", "$-1.5K", "999.9": see the definition for the rounding.
  static std::string AbbreviateNumber(float number, bool showCurrency);

  static std::int64_t timestamp();
  static std::tm UnixTimeStampToDateTime(double unixTimeStamp);
  static int getMinutesFrom(std::int64_t timestamp);
  static int getSecondsFrom(std::int64_t timestamp);

  static engine::Color hexToColor(std::string_view hex);
  static std::string colorToHex(engine::Color color);

  // Each keeps the products of the original scale that involve the changed axis.
  static engine::Vector3 scaleModifiedWithX(float newXScale, engine::Vector3 originalScale);
  static engine::Vector3 scaleModifiedWithY(float newYScale, engine::Vector3 originalScale);
  static engine::Vector3 scaleModifiedWithZ(float newZScale, engine::Vector3 originalScale);
  static engine::Vector2 scale2DModifiedWithX(float newXScale, engine::Vector2 originalScale);
  static engine::Vector2 scale2DModifiedWithY(float newYScale, engine::Vector2 originalScale);

  struct MemoryAddress {
    static std::string Get(const void* object);
  };
};

}  // namespace Vorn::Utility
