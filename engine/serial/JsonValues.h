#pragma once

#include <optional>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/Quaternion.h"

namespace engine::json_values {

// A number a float holds: empty for anything else, and for a number beyond float range (1e39),
// which would read as infinity.
std::optional<float> readFloat(const nlohmann::json& in);
// Fills out from an array of exactly out.size() such numbers; false on any other shape.
bool readFloats(const nlohmann::json& in, std::span<float> out);

// [x, y, z, w] as stored, or [x, y, z] Euler degrees as designers write it.
std::optional<Quaternion> readRotation(const nlohmann::json& in);

// Floats are written by their shortest decimal form, so 0.1f stays "0.1" in the file.
double shortestDouble(float value);
nlohmann::ordered_json floatArray(std::span<const float> values);

}  // namespace engine::json_values
