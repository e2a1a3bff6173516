#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// Keeps a flag image beside a label: both are centred as a pair by the text's drawn width, then
// pushed apart by `offset` of half the screen width.
class DynamicText : public engine::Component {
 public:
  engine::Ref<engine::Text> textBox;
  engine::Ref<engine::RectTransform> flag;
  float offset = 0.05f;

  void update() override;
  // The label's width for its current string at the font size best fit chose.
  float calculateSize() const;

  void serialize(engine::Archive& ar) override;

 protected:
  void start() override;
};
