#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/app/SingletonDontDestroy.h"
#include "framework/data/BaseDataSO.h"
#include "framework/haptics/HapticDebugger.h"
#include "framework/haptics/HapticFeedbackType.h"

namespace Vorn {

// Vibration pulses, repeats and sequences, honouring the saved haptics switch. Repeats run as
// routines on the manager; a repeat, a custom sequence and a repeat-until-stopped run side by
// side, and a new request cuts short only the previous routine of its own kind.
class HapticManager : public SingletonDontDestroy<HapticManager> {
 public:
  // Static facade; each call is ignored without a manager.
  static void Feedback(HapticFeedbackType type);
  static void Repeat(HapticFeedbackType type = HapticFeedbackType::FeedbackRigid, float count = 1, float interval = 0.1f);
  static void CreateCustom(const std::vector<HapticFeedbackType>& types, const std::vector<float>& intervals);
  static void StartHaptic(HapticFeedbackType type = HapticFeedbackType::FeedbackRigid, float interval = 0.1f);
  static void StopHaptic();

  void feedback(HapticFeedbackType type);
  void repeat(HapticFeedbackType type, float count, float interval);
  // Throws std::invalid_argument when the lists differ in length (and haptics are on).
  void createCustom(const std::vector<HapticFeedbackType>& types, const std::vector<float>& intervals);
  void startHaptic(HapticFeedbackType type, float interval);
  void stopHaptic();
  bool isSupport() const;
  bool isActive() const;
  // Without saving.
  void setIsActive(bool active);
  void enable() {}
  void disable() {}

  engine::RoutineHandle conditionalRepetableCoroutine() const { return _conditionalRepetableCoroutine; }

  void serialize(engine::Archive& ar) override;

 private:
  engine::Routine C_Repeat(HapticFeedbackType type, float count, float interval);
  engine::Routine C_Custom(std::vector<HapticFeedbackType> types, std::vector<float> intervals);
  engine::Routine C_Conditional(HapticFeedbackType type, float interval);
  // Stops the routine the handle names, then starts the new one under it.
  void restart(engine::RoutineHandle& handle, engine::Routine routine);

  engine::Ref<HapticDebugger> _debugger;
  engine::Ref<BaseDataSO> _dataSO;
  engine::RoutineHandle _repeatCoroutine;
  engine::RoutineHandle _customCoroutine;
  engine::RoutineHandle _conditionalRepetableCoroutine;
};

}  // namespace Vorn
