/*
 * Copies two flags of a shared state object into two text labels each frame, doing nothing while
 * that object is unset. A missing label is skipped on its own, so one may be wired without the
 * other.
 */
#include "game/debug/GameStateUI.h"

#include <string>

#include "engine/serial/Archive.h"

namespace VornCore {

namespace {

void show(engine::Ref<engine::Text>& label, const char* caption, bool value) {
  if (engine::Text* text = label.get()) text->setText(std::string(caption) + (value ? "True" : "False"));
}

}  // namespace

void GameStateUI::update() {
  const GameStateSO* state = gameStateSO.get();
  if (!state) return;
  show(_touchOverUI, "Touch Over UI State: ", state->touchStartOverUIWidget);
  show(_overCancelUI, "Over Cancel UI State: ", state->isOverCancelUIWidget);
}

void GameStateUI::serialize(engine::Archive& ar) {
  ar("gameStateSO", gameStateSO);
  ar("_touchOverUI", _touchOverUI);
  ar("_overCancelUI", _overCancelUI);
}

}  // namespace VornCore
