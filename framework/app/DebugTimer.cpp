#include "framework/app/DebugTimer.h"

#include <cmath>
#include <cstdio>

#include "engine/time/Time.h"

void DebugTimer::initialize() { _startTime = engine::Time::time(); }

std::string DebugTimer::elapsedTime() { return format(double(engine::Time::time()) - double(_startTime)); }

std::string DebugTimer::format(double seconds) {
  // Whole milliseconds, as a time span holds them; a negative span shows with a leading sign.
  long long total = std::llround(seconds * 1000.0);
  bool negative = total < 0;
  if (negative) total = -total;
  int ms = int(total % 1000);
  long long s = total / 1000;
  char text[32];
  std::snprintf(text, sizeof(text), "%s%02d:%02d:%02d:%03d", negative ? "-" : "", int(s / 3600 % 24), int(s / 60 % 60),
                int(s % 60), ms);
  return text;
}
