#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/services/UIRateUsStar.h"

// The five-star rating popup. Each star's own button picks that many stars; the rate button
// (usable once a star is chosen) reports the rating, the close button reports a dismissal.
class UIRateUsPopup : public engine::Component {
 public:
  void onStarClicked(int starNumber);
  void onRatePressed();
  void onClosePressed();
  void close();
  // The popup holds no store address (the manager opens the store page): the empty one it hands
  // the platform is refused there.
  void showStore();

  int currentStars() const { return _currentStars; }
  engine::Button* rateButton() const { return _rateButton.get(); }
  const std::vector<engine::Ref<UIRateUsStar>>& stars() const { return _stars; }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;

 private:
  std::vector<engine::Ref<UIRateUsStar>> _stars;
  engine::Ref<engine::Button> _rateButton;
  engine::Ref<engine::Button> _closeButton;
  int _currentStars = 0;
};
