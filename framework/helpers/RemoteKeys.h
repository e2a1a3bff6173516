/*
 * Supplies the key texts for configuration values as compile-time constants, so a misspelt name
 * fails to compile where a loose literal would not. Each text equals its identifier and ends in
 * the kind of value it names: integer, float or boolean. That ending is only part of the text and
 * converts nothing.
 */
#pragma once

#include <string_view>

// Names of remote-configuration values; nothing reads them yet.
namespace RemoteKeys {

// Renaming an identifier does not change its key text; the two must be edited together to stay
// equal.
inline constexpr std::string_view interstitial_level_first_integer = "interstitial_level_first_integer";
inline constexpr std::string_view interstitial_timer_float = "interstitial_timer_float";
inline constexpr std::string_view reward_bar_rotation_speed_float = "reward_bar_rotation_speed_float";
inline constexpr std::string_view reward_bar_multiplier_low_float = "reward_bar_multiplier_low_float";
inline constexpr std::string_view reward_bar_multiplier_mid_float = "reward_bar_multiplier_mid_float";
inline constexpr std::string_view reward_bar_multiplier_high_float = "reward_bar_multiplier_high_float";
inline constexpr std::string_view income_upgrade_constantA_integer = "income_upgrade_constantA_integer";
inline constexpr std::string_view income_upgrade_constantB_integer = "income_upgrade_constantB_integer";
inline constexpr std::string_view rate_us_popup_level_first_integer = "rate_us_popup_level_first_integer";
inline constexpr std::string_view ios_fake_rate_us_availability_boolean = "ios_fake_rate_us_availability_boolean";

}  // namespace RemoteKeys
