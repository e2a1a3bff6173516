/*
 * Switches a tutorial's game object on and off and reports its end to the delegate. initialize
 * must come before complete, which without a delegate does nothing; complete itself leaves the
 * object active.
 */
#include "game/tutorial/BaseTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"

namespace VornCore {

void BaseTutorial::serialize(engine::Archive& ar) { ar("_type", _type); }

void BaseTutorial::initialize(TutorialDelegate* delegate) { _delegate = delegate; }

void BaseTutorial::activate() {
  gameObject().setActive(true);
  onExecuteLogic();
}

void BaseTutorial::deactivate() { gameObject().setActive(false); }

// Switching off is left to the delegate, which may call deactivate from inside this call.
void BaseTutorial::complete() {
  if (TutorialDelegate* delegate = _delegate.get()) delegate->onTutorialComplete(*this);
}

}  // namespace VornCore
