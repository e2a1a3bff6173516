#include "game/tutorial/TutorialManager.h"

#include "engine/serial/Archive.h"

namespace VornCore {

void TutorialManager::serialize(engine::Archive& ar) {
  ar("_dataSO", _dataSO);
  ar("_tutorials", _tutorials);
}

void TutorialManager::initialize() {
  for (const auto& tutorial : _tutorials)
    if (BaseTutorial* t = tutorial.get()) t->initialize(this);
  for (const auto& tutorial : _tutorials)
    if (BaseTutorial* t = tutorial.get()) t->deactivate();
}

void TutorialManager::activateTutorial(TutorialType type) {
  for (const auto& tutorial : _tutorials) {
    BaseTutorial* t = tutorial.get();
    if (!t || t->type() != type) continue;
    _activeTutorial = t;
    t->activate();
    return;
  }
}

void TutorialManager::onTutorialComplete(BaseTutorial&) {
  // A tutorial may report after another one ended it, or twice: only a running one is ended.
  if (BaseTutorial* active = _activeTutorial.get()) active->deactivate();
  _activeTutorial = nullptr;
}

}  // namespace VornCore
