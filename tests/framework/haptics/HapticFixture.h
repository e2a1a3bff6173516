#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/platform/RecordingJavaBridge.h"
#include "framework/haptics/AndroidVibrationEngine.h"
#include "framework/haptics/NewAndroidVibrationEngine.h"

namespace haptictest {

// A recording phone bound as the Java bridge; the vibration layers start over with each test.
struct HapticFixture : ::testing::Test {
  explicit HapticFixture(int sdkLevel = 33) : bridge(device(sdkLevel)) {}
  ~HapticFixture() override {
    Vorn::NewAndroidVibrationEngine::release();
    Vorn::AndroidVibrationEngine::release();
  }

  static engine::DesktopJavaBridge::Device device(int sdkLevel) {
    engine::DesktopJavaBridge::Device d;
    d.sdkLevel = sdkLevel;
    d.hasVibrator = true;
    d.hapticPlugin = true;
    return d;
  }
  // The calls whose text contains `part`.
  std::vector<std::string> callsWith(const std::string& part) const {
    std::vector<std::string> found;
    for (const std::string& line : bridge.callLog())
      if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
  }

  engine::RecordingJavaBridge bridge;
  engine::ScopedBinding<engine::JavaBridge> bridgeBinding{&bridge};
};

}  // namespace haptictest
