/*
 * Converts between JSON numbers and the engine's floats and rotations, for the readers and writers
 * of content.
 */
#include "engine/serial/JsonValues.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::json_values {

std::optional<float> readFloat(const nlohmann::json& in) {
  if (!in.is_number()) return std::nullopt;
  double value = in.get<double>();
  // Written as a negated <= so that NaN, for which every comparison is false, is refused too.
  if (!(std::abs(value) <= double(std::numeric_limits<float>::max()))) return std::nullopt;
  return float(value);
}

bool readFloats(const nlohmann::json& in, std::span<float> out) {
  if (!in.is_array() || in.size() != out.size()) return false;
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto value = readFloat(in[i]);
    if (!value) return false;
    // Elements before a bad one are already written when this returns false, so out has no meaning
    // then.
    out[i] = *value;
  }
  return true;
}

std::optional<Quaternion> readRotation(const nlohmann::json& in) {
  float raw[4];
  if (readFloats(in, raw)) return Quaternion{raw[0], raw[1], raw[2], raw[3]};
  // The array length picks the form: three numbers fail the first call's size test before raw is
  // touched.
  if (readFloats(in, std::span(raw, 3))) return Quaternion::euler(raw[0], raw[1], raw[2]);
  return std::nullopt;
}

double shortestDouble(float value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  // 0.1f widened directly is 0.10000000149011612; going through the text "0.1" gives the double
  // 0.1. to_chars adds no terminator, so written.ptr marks the end.
  std::from_chars(text, written.ptr, result);
  return result;
}

nlohmann::ordered_json floatArray(std::span<const float> values) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (float v : values) out.push_back(shortestDouble(v));
  return out;
}

}  // namespace engine::json_values
