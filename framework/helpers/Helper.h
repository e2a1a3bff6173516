#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class DataFolder;
class Texture;
struct Sprite;
}  // namespace engine

namespace Vorn::Utility {

// Small helpers: money texts, timestamps, hex colours, scale keeping and snapshots.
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

  // The camera's target texture copied into a new texture of its size. A camera without a target
  // is drawn alone, at screen size, by the current renderer (no UI over it). Null, logged, when
  // there is nothing to copy or no renderer.
  static std::shared_ptr<engine::Texture> getScreenshot(const engine::Camera& camera);
  // The camera drawn square (aspect 1) at 512 x 512, written as an RGB PNG "p.png" in the app's
  // data folder (or folder). The camera's own aspect is left as it was. False, logged, on failure.
  static bool makeSquarePngFromOurVirtualThingy(const engine::Camera& camera);
  static bool makeSquarePngFromOurVirtualThingy(const engine::Camera& camera, const engine::DataFolder& folder);
  // The sprite's own texture when the sprite shows all of it, else a new texture of the sprite's
  // rect (clipped to the texture). Null, logged, when the sprite has no picture or an empty rect.
  static std::shared_ptr<engine::Texture> textureFromSprite(const engine::Sprite& sprite);

  struct MemoryAddress {
    static std::string Get(const void* object);
  };
};

}  // namespace Vorn::Utility
