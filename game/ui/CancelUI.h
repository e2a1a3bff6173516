/*
 * Declares a component with two inputs: global item and level events that show or hide it, and the
 * engine's pointer callbacks that mark it as hovered. The hover state is kept both here and in the
 * linked GameStateSO.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/data/GameStateSO.h"

namespace VornCore {

// The zone onto which the player drops a held tool to cancel it; shown only while a tool is held.
class CancelUI : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
 public:
  // Restarts the pop-in each time it is called. Without an image it only ends a running tween.
  void show();
  void hide();
  // Wired to a button in the scene.
  void cancelSelectedItem();

  bool isMouseOver() const { return _isMouseOver; }
  // Links the game state from code, in place of the one that serialize fills in.
  void setGameState(GameStateSO* gameStateSO) { _gameStateSO = gameStateSO; }
  void serialize(engine::Archive& ar) override;

  void onPointerEnter(engine::PointerEventData& data) override;
  void onPointerExit(engine::PointerEventData& data) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void onDestroy() override;

 private:
  void onItemMouseDown(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& eventData);
  void onItemMouseUp(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& eventData);
  void onLevelPartCompleted(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& eventData);
  void setOverZone(bool over);
  void raise(Vorn::EventKey<Vorn::ObjectPayload> key);

  engine::Ref<GameStateSO> _gameStateSO;
  float _showDuration = 0.2f;
  bool _isMouseOver = false;
  engine::Ref<engine::Image> _image;
  // The resting scale, read in start and used as the target of each pop-in.
  engine::Vector3 _origScale = engine::Vector3::one();
  // The latest pop-in; onDestroy kills it so that it does not outlive the component.
  engine::Tween _scaleTween;
};

}  // namespace VornCore
