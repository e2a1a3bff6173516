#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

// One star of the rate-us popup: a lit and an unlit image, one shown at a time.
class UIRateUsStar : public engine::Component {
 public:
  void setChecked(bool isChecked);
  bool isChecked() const;

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override { setChecked(false); }

 private:
  engine::Ref<engine::Image> _onImage;
  engine::Ref<engine::Image> _offImage;
};
