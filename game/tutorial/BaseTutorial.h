#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/tutorial/ITutorial.h"
#include "game/tutorial/TutorialDelegate.h"
#include "game/tutorial/TutorialType.h"

namespace VornCore {

// One tutorial of the registry: switched on to run, off when done. A concrete tutorial puts its
// behaviour in onExecuteLogic and calls complete() when the player has done what it asks.
class BaseTutorial : public engine::Component, public ITutorial {
 public:
  TutorialType type() const { return _type; }

  virtual void initialize(TutorialDelegate* delegate);
  virtual void activate();
  virtual void deactivate();
  virtual void complete();
  virtual void onExecuteLogic() {}

  void serialize(engine::Archive& ar) override;

 private:
  TutorialType _type = TutorialType::TapRoll;
  engine::Ref<TutorialDelegate> _delegate;
};

}  // namespace VornCore
