/*
 * Measures a label's unwrapped text every frame and places a flag and the label from that width.
 * The update refreshes the canvases, measures, sets both anchored positions and then shifts both
 * in world space.
 */
#include "framework/ui/DynamicText.h"

#include "engine/platform/Screen.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace {

void shiftWorldX(engine::Transform& t, float dx) { t.setPosition(t.position() + engine::Vector3{dx, 0.f, 0.f}); }

}  // namespace

void DynamicText::start() {
  if (!textBox || !textBox->rectTransform() || !flag)
    engine::Log::error("DynamicText on '" + gameObject().name() + "': textBox and flag must be set");
}

void DynamicText::update() {
  engine::RectTransform* textRect = textBox ? textBox->rectTransform() : nullptr;
  if (!textRect || !flag) return;
  // Comes before the measuring, which reads the label's rectangle and its chosen font size.
  engine::Canvas::forceUpdateCanvases();
  float w = calculateSize();
  float half = flag->rect().width * 0.5f;
  // With offset 0.05 on a screen 1080 wide, the push is 27 to each side.
  float push = offset * float(engine::Screen::width()) * 0.5f;
  // Anchored positions are assigned afresh each frame, so the world shifts after them do not add
  // up. A flag 40 wide and text 100 wide give -30 here and 20 for the label.
  flag->setAnchoredPosition({half - w * 0.5f, 0.f});
  shiftWorldX(*flag, -push);
  textRect->setAnchoredPosition({half, 0.f});
  shiftWorldX(*textRect, push);
}

float DynamicText::calculateSize() const {
  engine::RectTransform* textRect = textBox ? textBox->rectTransform() : nullptr;
  if (!textRect) return 0.f;
  engine::TextGenerationSettings s = textBox->generationSettings(textRect->rect().size());
  s.fontSize = textBox->fontSizeUsed();
  // Without wrapping or truncation, the width is that of the whole string, even where it exceeds
  // the label's rectangle.
  s.wrap = false;
  s.truncate = false;
  return engine::layoutText(textBox->text(), s, engine::FontLibrary::current()).width;
}

void DynamicText::serialize(engine::Archive& ar) {
  ar("textBox", textBox);
  ar("flag", flag);
  ar("offset", offset);
}
