/*
 * Asks for a store rating at chosen levels and acts on the answer. Each level load runs the prompt
 * check against the saved progress; when it passes, a popup is created from the template, and its
 * rating comes back as an event, not a direct call. The two paths meet in the saved isRated flag:
 * a high rating sets it, and the next check reads it.
 */
#include "game/services/RateUsManager.h"

#include "engine/platform/OpenUrl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "game/data/DataSO.h"
#include "game/services/UIRateUsPopup.h"

// The first prompt falls on minLevel itself, then on every levelFreq-th level after it: with 5 and
// 3, levels 5, 8 and 11 pass, while level 9 leaves remainder 1 and does not.
bool RateUsManager::isPromptLevel(int level, int minLevel, int levelFreq) {
  if (level < minLevel) return false;
  // An interval of 0 prompts at the first level only; of -1, at every level from it on.
  int remainder = levelFreq == 0 ? level - minLevel : (level - minLevel) % levelFreq;
  return remainder == 0;
}

void RateUsManager::serialize(engine::Archive& ar) {
  ar("_dataSO", _dataSO);
  ar("_rateUsParent", _rateUsParent);
  ar("_rateUsPrefab", _rateUsPrefab);
  ar("_iosFakeRateUs", _iosFakeRateUs);
  ar("_minLevelRequirement", _minLevelRequirement);
}

void RateUsManager::onEnable() {
  Vorn::VornExtensions::addListener(this, Events::RATE_US_RATED, &RateUsManager::onRated);
  Vorn::VornExtensions::addListener(this, Events::LEVEL_LOADED, &RateUsManager::onLevelLoaded);
}

void RateUsManager::onDisable() {
  Vorn::VornExtensions::removeListener(this, Events::RATE_US_RATED, &RateUsManager::onRated);
  Vorn::VornExtensions::removeListener(this, Events::LEVEL_LOADED, &RateUsManager::onLevelLoaded);
}

void RateUsManager::onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { showRateUs(); }

void RateUsManager::showRateUs() {
  DataSO* data = _dataSO.get();
  if (!data) {
    engine::Log::error("[RateUsManager] no saved progress (_dataSO) linked: no prompt");
    return;
  }
  if (data->isRated || data->level == _promptedLevel) return;
  if (!isPromptLevel(data->level, _minLevelRequirement, data->levelFreq)) return;
  // Recorded before the popup is created, so loading the same level again stops at the check
  // above. serialize leaves this field out, so it does not outlive the manager.
  _promptedLevel = data->level;
  showFakeRateUs();
}

void RateUsManager::showFakeRateUs() {
  if (!_rateUsPrefab) {
    engine::Log::error("[RateUsManager] no popup template (_rateUsPrefab) linked: no prompt");
    return;
  }
  engine::GameObject* parent = _rateUsParent.get();
  engine::instantiate(_rateUsPrefab, parent ? &parent->transform() : nullptr);
}

void RateUsManager::onRated(engine::Object*, Vorn::Event<int>& eventData) {
  int stars = eventData.data();
  engine::Log::info("[RateUsManager::onRated] star value: " + std::to_string(stars));
  // Three stars or fewer leave isRated untouched, so a later prompt level can ask again.
  if (stars > 3) {
    showStore();
  } else {
    engine::Log::info("[Rate Us] Not opening store page");
  }
}

void RateUsManager::showStore() {
  engine::Log::info(std::string("[Rate Us] Android Opening store page: ") + kStoreUrl);
  engine::openUrl(kStoreUrl);
  ratedSoDoNotShowThisPopupAgain();
}

void RateUsManager::ratedSoDoNotShowThisPopupAgain() {
  if (DataSO* data = _dataSO.get()) data->isRated = true;
}
