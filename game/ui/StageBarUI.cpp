/*
 * Lays out a row of circles joined by bridges for the loaded level and marks them complete one
 * after another. A level event runs build, which looks up the level, clears the old pieces, places
 * the circles and then sets the bridges midway between neighbours. Part events run completePhase,
 * which walks _phaseIndex along the same lists. Bridges take their positions from the circles, so
 * the circles must be placed first.
 */
#include "game/ui/StageBarUI.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "game/data/LevelSO.h"
#include "game/level/ILevelSource.h"

namespace VornCore {

using Vorn::VornExtensions;

void StageBarUI::serialize(engine::Archive& ar) {
  ar("_stageCircle", _stageCircle);
  ar("_stageBridge", _stageBridge);
  ar("_stageCirclePrefab", _stageCirclePrefab);
  ar("_stageBridgePrefab", _stageBridgePrefab);
  ar("_distance", _distance);
  ar("_canvasScaleFactor", _canvasScaleFactor);
}

void StageBarUI::awake() {
  // A parent canvas replaces the serialized scale factor; without one the serialized value stays.
  if (auto* canvas = getComponentInParent<engine::Canvas>()) _canvasScaleFactor = canvas->scaleFactor();
  _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  _distanceWithScaleFactor = _distance * _canvasScaleFactor;
}

void StageBarUI::onEnable() {
  VornExtensions::addListener(this, Events::LEVEL_LOADED, &StageBarUI::onLevelLoaded);
  VornExtensions::addListener(this, Events::LEVEL_PART_COMPLETED, &StageBarUI::onLevelPartCompleted);
}

void StageBarUI::onDisable() {
  VornExtensions::removeListener(this, Events::LEVEL_LOADED, &StageBarUI::onLevelLoaded);
  VornExtensions::removeListener(this, Events::LEVEL_PART_COMPLETED, &StageBarUI::onLevelPartCompleted);
}

void StageBarUI::onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { build(); }

void StageBarUI::onLevelPartCompleted(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { completePhase(); }

// With w 60 and d 40 the step is 100. Three circles start at -100 and sit at -100, 0 and 100. For
// an even count no circle lies on 0, so half a step is given back: four start at -(200 - 50) =
// -150 and end at 150.
float StageBarUI::firstCircleX(int n, float w, float d) {
  float step = w + d;
  float centring = n % 2 == 0 ? d / 2.f + w / 2.f : 0.f;
  return -(step * std::floor(n / 2.f) - centring);
}

void StageBarUI::build() {
  const LevelSO* level = nullptr;
  auto* source = engine::SceneRuntime::current().findObjectOfType<ILevelSource>();
  if (source) level = source->currentLevel();
  if (!level) engine::Log::error("[StageBarUI::build] no current level: the stage bar stays empty");
  // Called even with a null level, so that the previous level's pieces are still cleared.
  build(level);
}

void StageBarUI::build(const LevelSO* level) {
  // A second level notice in one scene replaces the bar instead of stacking a second row on it.
  clearPieces();
  StageBarCircleUI* circle = _stageCircle.get();
  if (!circle) {
    engine::Log::error("[StageBarUI::build] no template circle (_stageCircle) linked: the stage bar stays empty");
    return;
  }
  int n = level ? static_cast<int>(level->levelDatas.size()) : 0;
  // The template circle's width sets the spacing, and addStageWidget gives its size to the copies,
  // so the two agree.
  float w = circle->size().x;
  float x = firstCircleX(n, w, _distance);
  for (int i = 0; i < n; ++i) {
    addStageWidget({x, 0.f});
    x += w + _distance;
  }
  // The template only lends its size, as the copies come from the prefab, so it is hidden once
  // measured.
  circle->gameObject().setActive(false);
  buildBridges();
}

void StageBarUI::addStageWidget(engine::Vector2 position) {
  StageBarCircleUI* circle = _stageCircle.get();
  if (!circle) return;
  // A failed copy adds nothing, so _items can be shorter than the level's part list.
  if (auto* item = instantiatePiece<StageBarCircleUI>(_stageCirclePrefab, circle->size())) {
    item->transform().setLocalPosition({position.x, position.y, 0.f});
    _items.emplace_back(item);
  }
}

void StageBarUI::buildBridges() {
  StageBridgeUI* bridge = _stageBridge.get();
  if (!bridge) {
    engine::Log::error("[StageBarUI::buildBridges] no template bridge (_stageBridge) linked: no bridges");
    return;
  }
  // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
  // list. Four circles give three bridges.
  for (std::size_t i = 0; i + 1 < _items.size(); ++i) {
    StageBarCircleUI* left = _items[i].get();
    StageBarCircleUI* right = _items[i + 1].get();
    auto* piece = instantiatePiece<StageBridgeUI>(_stageBridgePrefab, bridge->size());
    if (!piece || !left || !right) continue;
    // Circles at -100 and 0 put their bridge at -50.
    piece->transform().setLocalPosition((left->transform().localPosition() + right->transform().localPosition()) * 0.5f);
    // Bridges first among the bar's children, so the circles are drawn over them.
    piece->transform().setSiblingIndex(static_cast<int>(i));
    _bridges.emplace_back(piece);
  }
  bridge->gameObject().setActive(false);
}

// A circle is completed together with the bridge that leads to it: the first call fills circle 0
// alone, the second fills circle 1 and bridge 0. Once the index reaches the number of circles,
// further calls do nothing.
void StageBarUI::completePhase() {
  if (_phaseIndex >= static_cast<int>(_items.size())) return;
  if (StageBarCircleUI* item = _items[_phaseIndex].get()) item->setState(State::Complete);
  if (_phaseIndex >= 1 && _phaseIndex - 1 < static_cast<int>(_bridges.size())) {
    if (StageBridgeUI* bridge = _bridges[_phaseIndex - 1].get()) bridge->setState(State::Complete);
  }
  ++_phaseIndex;
}

// Defined in this source file rather than in the header, so only code here can instantiate it.
template <class T>
T* StageBarUI::instantiatePiece(const engine::Ref<engine::Template>& prefab, engine::Vector2 size) {
  engine::GameObject* copy = engine::instantiate(prefab, &transform());
  T* piece = copy ? copy->getComponent<T>() : nullptr;
  if (!piece) {
    engine::Log::error("[StageBarUI] the stage bar template of '" + gameObject().name() +
                       "' is missing or has no piece component");
    // Left alive, a copy without the component would stay under the bar in neither list, out of
    // reach of clearPieces.
    if (copy) engine::SceneRuntime::current().destroy(copy);
    return nullptr;
  }
  piece->initialize(size);
  return piece;
}

void StageBarUI::clearPieces() {
  for (auto& item : _items)
    if (StageBarCircleUI* live = item.get()) engine::SceneRuntime::current().destroy(&live->gameObject());
  for (auto& bridge : _bridges)
    if (StageBridgeUI* live = bridge.get()) engine::SceneRuntime::current().destroy(&live->gameObject());
  _items.clear();
  _bridges.clear();
  // Reset along with the lists, or completePhase would start partway along the next bar.
  _phaseIndex = 0;
}

}  // namespace VornCore
