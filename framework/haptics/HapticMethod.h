/*
 * Holds the names by which NewAndroidVibrationEngine calls the plug-in's Java methods. They are
 * passed on as text, so a changed spelling shows up only at run time.
 */
#pragma once

#include <string_view>

namespace Vorn {

// The haptics plug-in's method names.
struct HapticMethod {
  static constexpr std::string_view Light = "Light";
  static constexpr std::string_view Medium = "Medium";
  static constexpr std::string_view Heavy = "Heavy";
  static constexpr std::string_view Soft = "Soft";
  static constexpr std::string_view Rigid = "Rigid";
  static constexpr std::string_view Success = "Success";
  static constexpr std::string_view Warning = "Warning";
  static constexpr std::string_view Error = "Error";
  static constexpr std::string_view Selection = "Selection";
  // This method and CustomOnShot are called with arguments, the ones above with none.
  static constexpr std::string_view CustomWaveform = "CustomWaveform";
  static constexpr std::string_view CustomOnShot = "CustomOnShot";
};

}  // namespace Vorn
