#pragma once

namespace Vorn {

// The Android side of the haptic manager: pulses through the plug-in, support from the vibrator.
class HapticAndroidInterface {
 public:
  HapticAndroidInterface() = delete;
  static void nativeHapticFeedeback(int type);
  static bool nativeHapticIsSupport();
};

// The iOS side; this build runs no iOS code, so every call does nothing.
class HapticIOSInterface {
 public:
  HapticIOSInterface() = delete;
  static void nativeHapticFeedeback(int type) { _nativeHapticFeedback(type); }
  static bool nativeHapticIsSupport() { return _nativeHapticIsSupport(); }
  static void nativeHapticEnable() { _nativeHapticEnable(); }
  static void nativeHapticDisable() { _nativeHapticDisable(); }

 private:
  static void _nativeHapticFeedback(int) {}
  static bool _nativeHapticIsSupport() { return false; }
  static void _nativeHapticEnable() {}
  static void _nativeHapticDisable() {}
};

}  // namespace Vorn
