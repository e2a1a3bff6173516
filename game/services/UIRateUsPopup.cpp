/*
 * Turns clicks on the popup's buttons into rating events. On waking it wires the buttons and
 * announces itself; a star click stores the choice and unlocks the rate button, and rating or
 * closing dispatches the matching event and then destroys the popup. What happens after a rating
 * is up to the event's listeners.
 */
#include "game/services/UIRateUsPopup.h"

#include <string>

#include "engine/platform/OpenUrl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"

void UIRateUsPopup::serialize(engine::Archive& ar) {
  ar("_stars", _stars);
  ar("_rateButton", _rateButton);
  ar("_closeButton", _closeButton);
}

void UIRateUsPopup::awake() {
  // The click callbacks hold this Ref instead of a bare pointer and test it at each click, so a
  // click that finds no popup does nothing.
  engine::Ref<UIRateUsPopup> self(this);
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    UIRateUsStar* star = _stars[i].get();
    engine::Button* button = star ? star->getComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // Numbers follow the list position, so index 0 reports 1 star. An empty entry is skipped but
    // keeps its number: with index 2 empty, index 3 still reports 4.
    int starNumber = int(i) + 1;
    button->onClick().connect([self, starNumber] {
      if (UIRateUsPopup* popup = self.get()) popup->onStarClicked(starNumber);
    });
  }
  if (engine::Button* rate = _rateButton.get()) {
    rate->setInteractable(false);
    rate->onClick().connect([self] {
      if (UIRateUsPopup* popup = self.get()) popup->onRatePressed();
    });
  }
  if (engine::Button* closeButton = _closeButton.get()) {
    closeButton->onClick().connect([self] {
      if (UIRateUsPopup* popup = self.get()) popup->onClosePressed();
    });
  }
  Vorn::Event<int> showed(Events::RATE_US_SHOWED, 0);
  Vorn::VornExtensions::dispatchEvent(this, showed);
}

void UIRateUsPopup::onStarClicked(int starNumber) {
  _currentStars = starNumber;
  if (engine::Button* rate = _rateButton.get()) rate->setInteractable(true);
  // Relights the whole row so a lower second choice also clears stars: choosing 2 after 4 leaves
  // indices 0 and 1 lit.
  for (std::size_t i = 0; i < _stars.size(); ++i)
    if (UIRateUsStar* star = _stars[i].get()) star->setChecked(int(i) < starNumber);
}

void UIRateUsPopup::onRatePressed() {
  engine::Log::info("[Rate Us] Rated: " + std::to_string(_currentStars));
  Vorn::Event<int> rated(Events::RATE_US_RATED, _currentStars);
  // Dispatched before close, because the popup passes itself as the sender.
  Vorn::VornExtensions::dispatchEvent(this, rated);
  close();
}

void UIRateUsPopup::onClosePressed() {
  engine::Log::info("[Rate Us] Not Rated");
  Vorn::Event<int> notRated(Events::RATE_US_NOT_RATED, 0);
  Vorn::VornExtensions::dispatchEvent(this, notRated);
  close();
}

void UIRateUsPopup::close() { gameObject().runtime().destroy(&gameObject()); }

void UIRateUsPopup::showStore() {
  const std::string address;
  engine::Log::info("[Rate Us] Opening store page: " + address);
  engine::openUrl(address);
}
