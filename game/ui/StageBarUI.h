#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/ui/StageBarPiece.h"

namespace VornCore {

class LevelSO;

// One circle per level part, joined by bridges, filled left to right as parts are completed.
class StageBarUI : public engine::Component {
 public:
  // Builds from the current level of the scene's level source.
  void build();
  // Builds for `level`'s parts; null or no parts gives an empty bar.
  void build(const LevelSO* level);
  void addStageWidget(engine::Vector2 position);
  void buildBridges();
  void completePhase();

  // The first circle's x for n circles of width w with gap d, so that the row is centred on 0.
  static float firstCircleX(int n, float w, float d);

  const std::vector<engine::Ref<StageBarCircleUI>>& items() const { return _items; }
  const std::vector<engine::Ref<StageBridgeUI>>& bridges() const { return _bridges; }
  int phaseIndex() const { return _phaseIndex; }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void onLevelLoaded(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& eventData);
  void onLevelPartCompleted(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& eventData);
  // A copy of `prefab` under the bar, initialised to `size`; null (logged) when the template
  // does not carry a T.
  template <class T>
  T* instantiatePiece(const engine::Ref<engine::Template>& prefab, engine::Vector2 size);
  void clearPieces();

  engine::Ref<StageBarCircleUI> _stageCircle;
  engine::Ref<StageBridgeUI> _stageBridge;
  engine::Ref<engine::Template> _stageCirclePrefab;
  engine::Ref<engine::Template> _stageBridgePrefab;
  float _distance = 40.f;
  float _canvasScaleFactor = 1.f;
  engine::Ref<engine::RectTransform> _rectTransform;
  float _distanceWithScaleFactor = 0.f;
  std::vector<engine::Ref<StageBarCircleUI>> _items;
  std::vector<engine::Ref<StageBridgeUI>> _bridges;
  int _phaseIndex = 0;
};

}  // namespace VornCore
