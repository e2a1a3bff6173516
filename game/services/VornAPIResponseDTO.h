#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/serial/JsonText.h"

// The backend's answer envelope: {"errorCode": int, "message": string, "data": T}.
template <class T>
struct VornAPIResponseDTO {
  int errorCode = 0;
  std::string message;
  std::optional<T> data;  // empty for a null or missing payload

  // The envelope, or empty with `problem` set when the text is not JSON, not an object, has no
  // integer errorCode, or a member of the wrong type. A missing message reads as empty.
  static std::optional<VornAPIResponseDTO> parse(std::string_view text, std::string& problem) {
    auto parsed = engine::parseJson(text);
    if (!parsed) return fail(problem, "the answer is " + parsed.error());
    const nlohmann::json& json = parsed.value();
    if (!json.is_object()) return fail(problem, "the answer is not a JSON object");
    auto code = json.find("errorCode");
    if (code == json.end() || !code->is_number_integer()) return fail(problem, "errorCode is missing or not an integer");
    VornAPIResponseDTO dto;
    auto value = code->get<long long>();
    if (value < INT32_MIN || value > INT32_MAX) return fail(problem, "errorCode is out of range");
    dto.errorCode = int(value);
    if (auto message = json.find("message"); message != json.end() && !message->is_null()) {
      if (!message->is_string()) return fail(problem, "message is not a string");
      dto.message = message->get<std::string>();
    }
    if (auto data = json.find("data"); data != json.end() && !data->is_null()) {
      try {
        dto.data = readData(*data);
      } catch (const nlohmann::json::out_of_range&) {
        return fail(problem, "data is out of range");
      } catch (const nlohmann::json::exception&) {
        return fail(problem, "data has the wrong type");
      }
    }
    return dto;
  }

 private:
  static std::optional<VornAPIResponseDTO> fail(std::string& problem, std::string text) {
    problem = std::move(text);
    return std::nullopt;
  }
  // Strict for text payloads: a number is not silently a string. Numbers are checked against
  // T's range before converting, since an out-of-range conversion is undefined.
  static T readData(const nlohmann::json& data) {
    auto wrongType = [&] { return nlohmann::json::type_error::create(302, "wrong type", &data); };
    auto outOfRange = [&] { return nlohmann::json::out_of_range::create(406, "out of range", &data); };
    if constexpr (std::is_same_v<T, std::string>) {
      if (!data.is_string()) throw wrongType();
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!data.is_boolean()) throw wrongType();
    } else if constexpr (std::is_integral_v<T>) {
      if (data.is_number_unsigned()) {
        if (!std::in_range<T>(data.get<std::uint64_t>())) throw outOfRange();
      } else if (data.is_number_integer()) {
        if (!std::in_range<T>(data.get<std::int64_t>())) throw outOfRange();
      } else if (data.is_number_float()) {
        double value = data.get<double>();
        if (value != std::trunc(value)) throw wrongType();
        // Both bounds are exact doubles: -2^(bits-1) or 0, and 2^bits or 2^(bits-1).
        if (!(value >= double(std::numeric_limits<T>::min()) && value < 2.0 * double(std::numeric_limits<T>::max() / 2 + 1)))
          throw outOfRange();
        return T(value);
      } else {
        throw wrongType();
      }
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!data.is_number()) throw wrongType();
      double value = data.get<double>();
      if (std::abs(value) > double(std::numeric_limits<T>::max())) throw outOfRange();
      return T(value);
    }
    return data.get<T>();
  }
};
