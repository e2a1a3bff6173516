/*
 * Gathers stateless helpers for number and colour texts, clock readings, scale changes and
 * pictures taken from cameras or sprites. Money text runs from AbbreviateNumber, which picks a
 * suffix and divides, into roundedNumberText, which rounds on decimal digits and groups them.
 * hexToColor and colorToHex share one check of the text's form. The picture methods fetch the
 * current renderer anew on each call and report failure as null or false, so callers must test the
 * result.
 */
#include "framework/helpers/Helper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"

namespace Vorn::Utility {

namespace {

// Thresholds in the order they are tried.
constexpr std::array<std::pair<std::int64_t, const char*>, 3> kAbbreviations{
    {{1000000000, "B"}, {1000000, "M"}, {1000, "K"}}};

// A comma goes in wherever the count of digits still to come is a multiple of three: 1234567 gets
// one before the 2 and one before the 5, giving 1,234,567.
std::string groupedDigits(std::uint64_t whole) {
  std::string digits = std::to_string(whole);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// One decimal, halves away from zero, with digit groups; a whole number in its shortest form.
// The rounding works on the decimal number the value reads as (its shortest round-trip digits),
// not on its binary form: 1.15, stored as 1.1499999..., shows 1.2.
template <class Number>
std::string roundedNumberText(Number v) {
  // Whole numbers leave here without a decimal and without digit groups: 2000 abbreviates to 2K,
  // not 2.0K.
  if (std::fmod(v, Number(1)) == Number(0)) {
    return std::to_string(std::int64_t(v));
  }
  char buffer[40];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific);
  if (error != std::errc()) return "0.0";
  const char* e = std::find(buffer, end, 'e');
  std::uint64_t digits = 0;
  int count = 0;
  for (const char* c = buffer; c != e; ++c) {
    if (*c == '.') continue;
    digits = digits * 10 + std::uint64_t(*c - '0');
    ++count;
  }
  // to_chars writes no terminator: the exponent is read up to `end` only ("e+02", "e-05").
  const char* exponentStart = e + 1 < end && e[1] == '+' ? e + 2 : e + 1;
  int exponent = 0;
  std::from_chars(exponentStart, end, exponent);
  // tenths = digits x 10^(exponent - count + 2); a value with a fraction is below 2^53, so they fit.
  std::uint64_t tenths = digits;
  // shift is how many trailing digits must go to leave tenths. For 1.15 the digits are 115, count
  // is 3 and exponent 0, so shift is 1 and one digit is dropped.
  int shift = count - 2 - exponent;
  if (shift <= 0) {
    for (; shift < 0; ++shift) tenths *= 10;
  } else if (shift > count) {
    // With more digits to drop than there are, the value is under 0.01 and rounds to zero: 0.004
    // has one digit and shift 2. Leaving early also keeps the power of ten below from overflowing.
    tenths = 0;
  } else {
    std::uint64_t dropped = 1;
    for (int i = 1; i < shift; ++i) dropped *= 10;
    // dropped is ten times too small on purpose, so the last digit of the quotient is the one that
    // decides the rounding: 115 gives 11, and its 5 lifts that to 12, shown as 1.2.
    tenths = digits / dropped / 10 + (digits / dropped % 10 >= 5 ? 1 : 0);
  }
  // The sign depends on the rounded value, so -0.04 reads 0.0 and not -0.0.
  std::string text = v < 0 && tenths > 0 ? "-" : "";
  text += groupedDigits(tenths / 10);
  text += '.';
  text += char('0' + tenths % 10);
  return text;
}

}  // namespace

std::string Helper::AbbreviateNumber(float number, bool showCurrency) {
  std::string prefix = showCurrency ? "$" : "";
  for (const auto& [threshold, suffix] : kAbbreviations) {
    // The largest threshold comes first, so the first one reached is the right one. The size is
    // compared without its sign, which lets negative amounts get a suffix too.
    if (std::fabs(number) < float(threshold)) continue;
    double q = double(number / float(threshold));
    // The quotient is rounded twice, here to two places and then to one in roundedNumberText. 1234
    // goes from 1.234 to 1.23 to 1.2K, while 1146 goes from 1.146 to 1.15 and ends as 1.2K.
    double twoPlaces = std::nearbyint(q * 100.0) / 100.0;
    return prefix + roundedNumberText(twoPlaces) + suffix;
  }
  return prefix + roundedNumberText(number);
}

std::int64_t Helper::timestamp() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm Helper::UnixTimeStampToDateTime(double unixTimeStamp) {
  // floor rounds times before the epoch down as well: -0.5 becomes -1, where a plain cast would
  // give 0. The result is in the device's local time zone.
  std::time_t t = std::time_t(std::floor(unixTimeStamp));
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

// This is the minutes part of the elapsed time, with full hours left out. After 3725 seconds it
// gives 2 and getSecondsFrom gives 5. A start time in the future gives zero or negative parts.
int Helper::getMinutesFrom(std::int64_t from) { return int((timestamp() - from) / 60 % 60); }

int Helper::getSecondsFrom(std::int64_t from) { return int((timestamp() - from) % 60); }

namespace {

// The -1 for other characters is what startsWithHexColour tests. hexToColor does arithmetic on the
// result unchecked, so it has to run that test first.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#" and six hex digits at the start; anything after is ignored.
bool startsWithHexColour(std::string_view text) {
  if (text.size() < 7 || text[0] != '#') return false;
  for (std::size_t i = 1; i < 7; ++i)
    if (hexDigit(text[i]) < 0) return false;
  return true;
}

// At least minDigits upper-case hex digits.
std::string upperHex(std::uint64_t value, std::size_t minDigits = 1) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char buffer[16];
  std::size_t start = sizeof(buffer);
  // Digits are written from the end of the buffer, lowest first. Its 16 places hold a full 64-bit
  // value, and testing after the first pass gives zero its one digit.
  do {
    buffer[--start] = kDigits[value & 0xF];
    value >>= 4;
  } while (value != 0 || sizeof(buffer) - start < minDigits);
  return std::string(buffer + start, sizeof(buffer) - start);
}

std::string hexByte(float channel) {
  // Truncated toward zero; a negative value shows as its 32-bit two's complement.
  return upperHex(std::uint32_t(std::int32_t(channel * 255.f)), 2);
}

}  // namespace

// Each pair of digits becomes one channel: #FF8000 gives 255, 128 and 0, so about 1, 0.502 and 0.
// Alpha is 1 even if more digits follow, and text of another form gives black.
engine::Color Helper::hexToColor(std::string_view hex) {
  if (!startsWithHexColour(hex)) return engine::Color::black();
  auto channel = [&](std::size_t at) { return float(hexDigit(hex[at]) * 16 + hexDigit(hex[at + 1])) / 255.f; };
  return {channel(1), channel(3), channel(5), 1.f};
}

std::string Helper::colorToHex(engine::Color color) {
  std::string hex = "#";
  // Alpha is left out. A channel takes exactly two digits only within 0..1; 2.0 would give 510 and
  // add the three digits 1FE.
  for (float channel : {color.r, color.g, color.b}) hex += hexByte(channel);
  return startsWithHexColour(hex) ? hex : "#000000";
}

// For scale (2, 3, 4) and a new x of 4, y becomes 1.5 and z becomes 2: x*y stays 6 and x*z stays
// 8, but y*z changes. The new value is a divisor here and in the four methods below, so it must
// not be zero.
engine::Vector3 Helper::scaleModifiedWithX(float x, engine::Vector3 s) { return {x, s.x * s.y / x, s.x * s.z / x}; }
engine::Vector3 Helper::scaleModifiedWithY(float y, engine::Vector3 s) { return {s.x * s.y / y, y, s.y * s.z / y}; }
engine::Vector3 Helper::scaleModifiedWithZ(float z, engine::Vector3 s) { return {s.x * s.z / z, s.y * s.z / z, z}; }
engine::Vector2 Helper::scale2DModifiedWithX(float x, engine::Vector2 s) { return {x, s.x * s.y / x}; }
engine::Vector2 Helper::scale2DModifiedWithY(float y, engine::Vector2 s) { return {s.x * s.y / y, y}; }

std::string Helper::MemoryAddress::Get(const void* object) {
  std::string text = "0x";
  text += upperHex(reinterpret_cast<std::uintptr_t>(object));
  return text;
}

std::shared_ptr<engine::Texture> Helper::getScreenshot(const engine::Camera& camera) {
  // A target's pixels are copied as they stand, without drawing the camera again, so this path
  // works without a renderer.
  if (const engine::RenderTexture* target = camera.targetTexture.get())
    return engine::Texture::fromPixels(target->width(), target->height(), target->pixels());
  engine::Renderer* renderer = engine::Renderer::current();
  if (!renderer) {
    engine::Log::error("[Helper.getScreenshot] no renderer to draw the camera with");
    return nullptr;
  }
  engine::ScreenSize size = engine::Screen::size();
  std::vector<std::uint8_t> pixels = renderer->renderCamera(camera, size);
  if (pixels.empty()) return nullptr;
  return engine::Texture::fromPixels(size.width, size.height, pixels);
}

bool Helper::makeSquarePngFromOurVirtualThingy(const engine::Camera& camera) {
  const engine::DataFolder* folder = engine::DataFolder::current();
  if (!folder) {
    engine::Log::error("[Helper.makeSquarePngFromOurVirtualThingy] no data folder, nothing written");
    return false;
  }
  return makeSquarePngFromOurVirtualThingy(camera, *folder);
}

bool Helper::makeSquarePngFromOurVirtualThingy(const engine::Camera& camera, const engine::DataFolder& folder) {
  constexpr int kSide = 512;
  engine::Renderer* renderer = engine::Renderer::current();
  if (!renderer) {
    engine::Log::error("[Helper.makeSquarePngFromOurVirtualThingy] no renderer to draw the camera with");
    return false;
  }
  // The path is settled before drawing, so a folder that gives none costs no render. The name is
  // fixed, so repeated calls with one folder all aim at the same file.
  std::optional<std::filesystem::path> file = folder.path("p.png");
  if (!file) return false;
  std::vector<std::uint8_t> pixels = renderer->renderCamera(camera, {kSide, kSide}, 1.f);
  if (pixels.empty()) return false;
  return engine::writePng(*file, kSide, kSide, pixels, engine::PngChannels::Rgb);
}

std::shared_ptr<engine::Texture> Helper::textureFromSprite(const engine::Sprite& sprite) {
  // resolve runs on a copy because the caller's sprite is const; the picture and rect are then
  // read from that copy.
  engine::Sprite resolved = sprite;
  engine::Renderer* renderer = engine::Renderer::current();
  if (!resolved.resolve(renderer ? renderer->textures() : nullptr)) {
    engine::Log::error("[Helper.textureFromSprite] the sprite has no picture");
    return nullptr;
  }
  const engine::Texture& texture = *resolved.loaded;
  engine::PixelRect rect = resolved.sourceRect();
  // The edges are rounded, not the size, so sprites that share an edge agree on its pixel. With x
  // 10.4 and width 20.4 the edges are 10 and 31, 21 pixels wide. Clamping keeps the copy below
  // inside the texture.
  int x0 = std::clamp(int(std::lround(rect.x)), 0, texture.width());
  int y0 = std::clamp(int(std::lround(rect.y)), 0, texture.height());
  int x1 = std::clamp(int(std::lround(rect.x + rect.width)), 0, texture.width());
  int y1 = std::clamp(int(std::lround(rect.y + rect.height)), 0, texture.height());
  if (x1 <= x0 || y1 <= y0) {
    engine::Log::error("[Helper.textureFromSprite] the sprite's rect holds no pixels of its texture");
    return nullptr;
  }
  // Only a sprite over the whole picture can share it; a full-width strip still needs its rows cut.
  if (x0 == 0 && y0 == 0 && x1 == texture.width() && y1 == texture.height()) return resolved.loaded;

  int width = x1 - x0;
  int height = y1 - y0;
  std::vector<std::uint8_t> pixels;
  pixels.reserve(std::size_t(width) * std::size_t(height) * 4);
  std::span<const std::uint8_t> source = texture.pixels();
  // Rects count rows from the bottom; pixels are stored top row first.
  for (int row = texture.height() - y1; row < texture.height() - y0; ++row) {
    // In a texture 100 rows high, y0 = 10 and y1 = 30 select stored rows 70 to 89. A pixel is four
    // bytes, hence the factor in the offset and the length.
    auto begin = source.begin() + (std::ptrdiff_t(row) * texture.width() + x0) * 4;
    pixels.insert(pixels.end(), begin, begin + std::ptrdiff_t(width) * 4);
  }
  return engine::Texture::fromPixels(width, height, pixels);
}

}  // namespace Vorn::Utility
