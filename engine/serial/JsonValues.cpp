#include "engine/serial/JsonValues.h"

#include <charconv>

namespace engine::json_values {

bool readFloats(const nlohmann::json& in, std::span<float> out) {
  if (!in.is_array() || in.size() != out.size()) return false;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (!in[i].is_number()) return false;
    out[i] = in[i].get<float>();
  }
  return true;
}

std::optional<Quaternion> readRotation(const nlohmann::json& in) {
  float raw[4];
  if (readFloats(in, raw)) return Quaternion{raw[0], raw[1], raw[2], raw[3]};
  if (readFloats(in, std::span(raw, 3))) return Quaternion::euler(raw[0], raw[1], raw[2]);
  return std::nullopt;
}

double shortestDouble(float value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

nlohmann::ordered_json floatArray(std::span<const float> values) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (float v : values) out.push_back(shortestDouble(v));
  return out;
}

}  // namespace engine::json_values
