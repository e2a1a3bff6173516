#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/app/BaseSingleton.h"
#include "game/data/DataSO.h"
#include "game/tutorial/BaseTutorial.h"
#include "game/tutorial/TutorialDelegate.h"
#include "game/tutorial/TutorialType.h"

namespace VornCore {

// The scene's tutorials by type: all off once initialized, at most one running at a time.
class TutorialManager : public Vorn::BaseSingleton<TutorialManager>, public TutorialDelegate {
 public:
  void initialize();
  // The first tutorial of that type runs; a type no tutorial carries changes nothing.
  void activateTutorial(TutorialType type);
  // Ends the running tutorial, whichever one reports; with none running it does nothing.
  void onTutorialComplete(BaseTutorial& tutorial) override;

  BaseTutorial* activeTutorial() const { return _activeTutorial.get(); }
  void serialize(engine::Archive& ar) override;

 private:
  engine::Ref<DataSO> _dataSO;
  std::vector<engine::Ref<BaseTutorial>> _tutorials;
  engine::Ref<BaseTutorial> _activeTutorial;
};

}  // namespace VornCore
