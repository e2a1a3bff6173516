#pragma once

#include <vector>

#include "game/items/DoubleDrillChildItem.h"
#include "game/items/DrillItem.h"

namespace VornCore {

// The double drill: the simple drill's flight and hole, then two child drills fork from the
// marker at _angle degrees to either side of the aim, each _childDistance long. Through the top
// border it leaves without forks.
class DoubleDrillItem : public DrillItem {
 public:
  void use() override;
  void cancel() override;

  float angle() const { return _angle; }
  float childDistance() const { return _childDistance; }
  const std::vector<engine::Ref<DoubleDrillChildItem>>& childItems() const { return _childItems; }

  void serialize(engine::Archive& ar) override;

 protected:
  void initializeParts(IClipArea& clipArea) override;
  void onArrived() override;

 private:
  void activateChildDrills();

  float _angle = 50.f;
  float _childDistance = 2.5f;
  std::vector<engine::Ref<DoubleDrillChildItem>> _childItems;
};

}  // namespace VornCore
