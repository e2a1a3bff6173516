#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "framework/extensions/GizmoDrawer.h"
#include "game/balls/IBallGenerator.h"
#include "game/terrain/BaseClipper.h"

namespace VornCore {

// A ball generator inside a level part's terrain, with a screen-space label of its ball count
// that shows from its part's activation until the player first touches the screen in that part
// (hidden while the camera moves between parts). The base spawns nothing.
// On the marker overlay it draws its area (OnDrawArea) in its marker colour.
class BaseBallGenerator : public engine::Component, public IBallGenerator, public Vorn::GizmoDrawer {
 public:
  void drawGizmos(engine::RenderContext& context) override { OnDrawArea(context); }
  void initialize(IClipArea& clipArea) override;
  void destroy() override;
  virtual void generateBalls() {}
  virtual void OnDrawArea(engine::RenderContext&) {}
  virtual void setText(int ballCount);
  virtual void updateTextPosition();
  void enableText();
  void disableText();

  int ballCount() const { return _ballCount; }
  bool isInitialized() const { return _isInitialized; }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  int _ballCount = 5;
  engine::Ref<engine::Template> _ballPrefab;
  engine::Ref<BaseClipper> _clipper;
  float _textDisappearDuration = 0.33f;
  float _textDisappearDelay = 0.5f;
  engine::Color _color{1.f, 0.f, 0.f, 1.f};
  engine::Ref<engine::Text> _ballCountText;
  engine::Ref<engine::CanvasGroup> _textCanvasGroup;
  bool _isInitialized = false;

 private:
  void onTransitionOn(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& e);
  void onTransitionOff(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& e);
  void onFirstTouch(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& e);
  void listenForFirstTouch(bool listen);

  engine::Tween _fadeTween;
};

}  // namespace VornCore
