/*
 * Passes haptic requests from the static functions to the manager instance, which plays them at
 * once or as timed routines. Every pulse, single or from a routine, ends in feedback, where the
 * switch is checked before the debugger and the Android interface are told. Each kind of routine
 * has its own handle, and restart replaces what runs under it.
 */
#include "framework/haptics/HapticManager.h"

#include <stdexcept>

#include "engine/routine/Wait.h"
#include "engine/serial/Archive.h"
#include "framework/haptics/HapticInterfaces.h"

namespace Vorn {

void HapticManager::Feedback(HapticFeedbackType type) {
  if (HapticManager* manager = instance()) manager->feedback(type);
}

void HapticManager::Repeat(HapticFeedbackType type, float count, float interval) {
  if (HapticManager* manager = instance()) manager->repeat(type, count, interval);
}

void HapticManager::CreateCustom(const std::vector<HapticFeedbackType>& types, const std::vector<float>& intervals) {
  if (HapticManager* manager = instance()) manager->createCustom(types, intervals);
}

void HapticManager::StartHaptic(HapticFeedbackType type, float interval) {
  if (HapticManager* manager = instance()) manager->startHaptic(type, interval);
}

void HapticManager::StopHaptic() {
  if (HapticManager* manager = instance()) manager->stopHaptic();
}

// The stored flag is inverted, and without a data object haptics count as on.
bool HapticManager::isActive() const {
  const BaseDataSO* data = _dataSO.get();
  return !data || !data->disableHaptic;
}

void HapticManager::setIsActive(bool active) {
  if (BaseDataSO* data = _dataSO.get()) data->disableHaptic = !active;
}

bool HapticManager::isSupport() const { return HapticAndroidInterface::nativeHapticIsSupport(); }

void HapticManager::feedback(HapticFeedbackType type) {
  // Checked for each pulse, so switching haptics off silences running routines, though they keep
  // their timing and are heard again once it is back on.
  if (!isActive()) return;
  if (HapticDebugger* debugger = _debugger.get()) debugger->Feedback(type);
  HapticAndroidInterface::nativeHapticFeedeback(int(type));
}

void HapticManager::restart(engine::RoutineHandle& handle, engine::Routine routine) {
  if (handle.valid()) stopRoutine(handle);
  handle = startRoutine(std::move(routine));
}

void HapticManager::repeat(HapticFeedbackType type, float count, float interval) {
  if (!isActive()) return;
  restart(_repeatCoroutine, C_Repeat(type, count, interval));
}

void HapticManager::createCustom(const std::vector<HapticFeedbackType>& types, const std::vector<float>& intervals) {
  if (!isActive()) return;
  if (types.size() != intervals.size())
    throw std::invalid_argument("[HapticManageR::createCustom] type and interval list length is not equal!");
  restart(_customCoroutine, C_Custom(types, intervals));
}

void HapticManager::startHaptic(HapticFeedbackType type, float interval) {
  if (!isActive()) return;
  restart(_conditionalRepetableCoroutine, C_Conditional(type, interval));
}

// Does not look at the switch, so an endless repeat can also be ended while haptics are off.
void HapticManager::stopHaptic() {
  if (_conditionalRepetableCoroutine.valid()) stopRoutine(_conditionalRepetableCoroutine);
}

engine::Routine HapticManager::C_Repeat(HapticFeedbackType type, float count, float interval) {
  // A fractional count rounds up: 2.5 gives pulses at i = 0, 1 and 2. Zero or less gives none.
  for (float i = 0; i < count; i += 1.f) {
    feedback(type);
    co_await engine::waitSeconds(interval);
  }
}

// The lists are taken by value because the routine outlives the call that started it. Each wait
// comes before its pulse, so intervals 0.1 and 0.3 give pulses after about 0.1 and 0.4 seconds.
engine::Routine HapticManager::C_Custom(std::vector<HapticFeedbackType> types, std::vector<float> intervals) {
  for (std::size_t i = 0; i < types.size(); ++i) {
    co_await engine::waitSeconds(intervals[i]);
    feedback(types[i]);
  }
}

// Has no end of its own; stopHaptic or a new startHaptic stops it.
engine::Routine HapticManager::C_Conditional(HapticFeedbackType type, float interval) {
  for (;;) {
    feedback(type);
    co_await engine::waitSeconds(interval);
  }
}

void HapticManager::serialize(engine::Archive& ar) {
  ar("_debugger", _debugger);
  ar("_dataSO", _dataSO);
}

}  // namespace Vorn
