#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VornCore {

// The look of one stage bar piece.
enum class State { Incomplete = 0, Complete = 1 };

// A circle or bridge of the stage bar: its inner image shows only while complete.
class StageBarPiece : public engine::Component {
 public:
  void initialize(engine::Vector2 size);

  State state() const { return _state; }
  void setState(State state);
  // The rectangle's width and height.
  engine::Vector2 size() const;
  engine::Vector2 sizeData() const;

  void setInner(engine::Image* inner) { _inner = inner; }
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;

 private:
  State _state = State::Incomplete;
  engine::Ref<engine::Image> _inner;
  engine::Ref<engine::RectTransform> _rectTransform;
};

class StageBarCircleUI : public StageBarPiece {};
class StageBridgeUI : public StageBarPiece {};

}  // namespace VornCore
