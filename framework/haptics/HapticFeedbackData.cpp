/*
 * Gives each pulse a colour and lifetime by kind and draws it as a shrinking box.
 */
#include "framework/haptics/HapticFeedbackData.h"

#include <algorithm>

#include "engine/debug/DebugGui.h"
#include "engine/time/Time.h"

namespace Vorn {

HapticFeedbackData::HapticFeedbackData(HapticFeedbackType kind) : type(kind), startTime(engine::Time::time()) {
  switch (kind) {
    case HapticFeedbackType::FeedbackLight: color = {0.f, 1.f, 0.f, 1.f}, lifeTime = 0.25f; break;
    case HapticFeedbackType::FeedbackMedium: color = {1.f, 0.92156863f, 0.015686275f, 1.f}, lifeTime = 0.35f; break;
    case HapticFeedbackType::FeedbackHeavy: color = {1.f, 0.f, 0.f, 1.f}, lifeTime = 0.45f; break;
    default: color = {1.f, 1.f, 1.f, 1.f}, lifeTime = 1.f; break;
  }
}

// Strictly greater, so a pulse exactly at its lifetime is not yet complete.
bool HapticFeedbackData::isComplete() const { return engine::Time::time() - startTime > lifeTime; }

void HapticFeedbackData::debug(int index, const engine::Texture* debugTexture) const {
  engine::DebugGui* gui = engine::DebugGui::current();
  if (!gui) return;
  // Clamping keeps the side from going negative after the lifetime. Halfway through, the inset is
  // 25 and the side 50, so box 2 starts at x 225.
  float t = std::clamp((engine::Time::time() - startTime) / lifeTime, 0.f, 1.f);
  float inset = 50.f * t;
  float side = 100.f - 2.f * inset;
  gui->drawTexture({inset + 100.f * float(index), inset, side, side}, debugTexture, color);
}

}  // namespace Vorn
