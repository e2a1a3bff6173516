#pragma once

#include <string>


// Scaled game time since start-up, as text for debug lines.
class DebugTimer {
 public:
  DebugTimer() = delete;

  static void initialize();
  // "HH:MM:SS:mmm" of the scaled time since initialize; whole days are not shown.
  static std::string elapsedTime();
  // The same text for a span of seconds.
  static std::string format(double seconds);

 private:
  static inline float _startTime = 0.f;
};
