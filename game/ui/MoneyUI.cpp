/*
 * Keeps a money text in step with the inventory and pulses the icon on a change. start() works out
 * the icon's landing point and writes the first amount; after that, MONEY_CHANGED events, heard
 * only while enabled, reach updateUI(). The pulse tween is kept so that a new change can tell
 * whether one is running and destruction can stop it.
 */
#include "game/ui/MoneyUI.h"

#include <charconv>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/Events.h"
#include "framework/helpers/Helper.h"
#include "framework/extensions/VornExtensions.h"
#include "game/data/InventoryManager.h"

namespace VornCore {

using Vorn::VornExtensions;

namespace {

// The shortest decimal that reads back as the same value, never in exponent form: 100, 12.5, 100000.
std::string plainNumber(float value) {
  // The largest float has 39 digits before the point, so 64 characters leave room.
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  // to_chars writes no terminating zero, so the string is built from the range it filled.
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

void MoneyUI::serialize(engine::Archive& ar) {
  ar("_moneyIcon", _moneyIcon);
  ar("_moneyText", _moneyText);
  ar("_duration", _duration);
  ar("_scaledFactor", _scaledFactor);
}

void MoneyUI::onEnable() { VornExtensions::addListener(this, Events::MONEY_CHANGED, &MoneyUI::onMoneyChanged); }

void MoneyUI::onDisable() { VornExtensions::removeListener(this, Events::MONEY_CHANGED, &MoneyUI::onMoneyChanged); }

void MoneyUI::start() {
  if (engine::Image* icon = _moneyIcon.get()) {
    if (auto* rect = icon->rectTransform()) {
      // Moves from the pivot to the horizontal middle: with pivot x 0 and width 80 the offset is
      // 40, with pivot x 0.5 it is 0.
      _target = rect->position() + engine::Vector3{(0.5f - rect->pivot().x) * rect->rect().width, 0.f, 0.f};
    }
  } else {
    engine::Log::error("[MoneyUI] no money icon (_moneyIcon) linked");
  }
  engine::Text* text = _moneyText.get();
  if (!text) {
    engine::Log::error("[MoneyUI] no money text (_moneyText) linked");
    return;
  }
  if (InventoryManager* inventory = InventoryManager::instance()) {
    text->setText(plainNumber(inventory->money()));
  } else {
    engine::Log::error("[MoneyUI] no InventoryManager in the scene: the money text keeps its scene value");
  }
}

void MoneyUI::onDestroy() { _scaleTween.kill(); }

void MoneyUI::onMoneyChanged(engine::Object*, Vorn::Event<int>& eventData) { updateUI(eventData.data()); }

void MoneyUI::updateUI(int amount) {
  _amount = amount;
  if (engine::Text* text = _moneyText.get())
    text->setText(Vorn::Utility::Helper::AbbreviateNumber(static_cast<float>(amount), false));
  engine::Image* icon = _moneyIcon.get();
  // The text is already up to date here; only the pulse is skipped. A second tween started
  // mid-pulse would take the enlarged scale as its base and grow the icon further.
  if (!icon || _scaleTween.isActive()) return;
  engine::Transform& iconTransform = icon->transform();
  // Two yoyo loops go out and back: from scale 1 with factor 1.3 the icon grows to 1.3 and returns
  // to 1.
  _scaleTween = engine::Tween::scale(iconTransform, iconTransform.localScale() * _scaledFactor, _duration)
                    .setLoops(2, engine::LoopType::Yoyo)
                    .setLink(icon->gameObject())
                    .onComplete([this, iconRef = engine::Ref<engine::Image>(icon)] {
                      if (engine::Image* live = iconRef.get()) live->transform().setLocalScale(engine::Vector3::one());
                      _scaleTween = {};
                    });
}

}  // namespace VornCore
