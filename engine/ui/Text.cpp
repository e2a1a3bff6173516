/*
 * Turns a label's string and style fields into a textured quad. generationSettings() packs the
 * fields for layoutText(), which serves both the size queries and paint(). paint() lays the text
 * out on each call, but redraws its cached bitmap only when a key built from the text and its
 * shape differs from the last one. The quad is then placed by the alignment and passed through the
 * rectangle's transform.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/serial/Archive.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::setText(std::string text) {
  // An equal string returns early and asks for no new layout. The bitmap needs no reset here, as
  // the text is part of paint()'s key.
  if (text == _text) return;
  _text = std::move(text);
  setLayoutDirty();
}

Vector2 Text::extents() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rect().size() : Vector2{};
}

TextGenerationSettings Text::generationSettings(Vector2 size) const {
  TextGenerationSettings s;
  s.fontSize = fontSize;
  s.bold = bold;
  s.richText = supportRichText;
  s.alignment = alignment;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  s.lineSpacing = lineSpacing;
  s.extents = size;
  return s;
}

int Text::fontSizeUsed() const {
  if (!resizeTextForBestFit) return fontSize;
  return bestFitSize(_text, generationSettings(extents()), resizeTextMinSize, resizeTextMaxSize, FontLibrary::current());
}

TextLayout Text::layout() const {
  TextGenerationSettings s = generationSettings(extents());
  s.fontSize = fontSizeUsed();
  return layoutText(_text, s, FontLibrary::current());
}

float Text::preferredWidth() const {
  TextGenerationSettings s = generationSettings(extents());
  // With wrapping and truncation off, the rectangle's current size can neither break a line nor
  // drop one.
  s.wrap = false;
  s.truncate = false;
  return layoutText(_text, s, FontLibrary::current()).width;
}

float Text::preferredHeight() const {
  TextGenerationSettings s = generationSettings(extents());
  s.truncate = false;
  return layoutText(_text, s, FontLibrary::current()).height;
}

void Text::paint(UiPainter& painter) {
  RectTransform* rt = rectTransform();
  if (!rt || _text.empty()) return;
  Rect r = rt->rect();
  TextGenerationSettings s = generationSettings(r.size());
  s.fontSize = fontSizeUsed();
  FontLibrary& fonts = FontLibrary::current();
  TextLayout lines = layoutText(_text, s, fonts);
  // Truncation can leave no lines, and text made only of newlines has no width; neither may reach
  // the bitmap code.
  if (lines.lines.empty() || lines.width <= 0.f) return;

  // The bitmap holds the text block; it is redrawn only when the text or its shape changes.
  int w = int(std::ceil(lines.width));
  int h = int(std::ceil(lines.height));
  float hf = horizontalFraction(alignment);
  std::string key = _text + '\x1f' + std::to_string(s.fontSize) + ' ' + std::to_string(w) + 'x' + std::to_string(h) +
                    ' ' + std::to_string(int(alignment)) + (bold ? "b" : "") + (supportRichText ? "r" : "");
  if (key != _bitmapKey) {
    _bitmap.width = w;
    _bitmap.height = h;
    _bitmap.rgba.assign(std::size_t(w) * std::size_t(h) * 4, 0);
    ++_bitmap.version;
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
      const TextLine& line = lines.lines[i];
      // Places a line within the block: for a block 100 wide, a line of 60 and centre alignment,
      // left is (100 - 60) * 0.5 = 20.
      float left = (lines.width - line.width) * hf;
      // Pieces without a colour tag are drawn white because drawColor() multiplies the bitmap
      // later, so tinting the label needs no redraw.
      for (const TextPiece& piece : line.pieces)
        fonts.draw(piece.text, s.fontSize, piece.bold, piece.color.value_or(Color::white()), _bitmap,
                   int(std::lround(left + piece.x)), int(std::lround(float(i) * lines.lineHeight)));
    }
    _bitmapKey = std::move(key);
  }

  // The block sits in the rectangle by the alignment.
  float x0 = r.x + (r.width - lines.width) * hf;
  // The y axis points up, so top is measured down from the upper edge: with r.y 0, height 100, a
  // block of 40 and middle alignment, top is 100 - 60 * 0.5 = 70 and y0 is 30.
  float top = r.y + r.height - (r.height - lines.height) * verticalFraction(alignment);
  float x1 = x0 + float(w);
  float y0 = top - float(h);
  auto at = [&](float x, float y) {
    Vector3 p = rt->transformPoint({x, y, 0.f});
    return Vector2{p.x, p.y};
  };
  const UiVertex vertices[] = {
      {at(x0, y0), {0.f, 0.f}}, {at(x0, top), {0.f, 1.f}}, {at(x1, top), {1.f, 1.f}}, {at(x1, y0), {1.f, 0.f}}};
  const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
  painter.drawBitmap(_bitmap, vertices, indices, drawColor());
}

void Text::serialize(Archive& ar) {
  Graphic::serialize(ar);
  ar("text", _text);
  ar("fontSize", fontSize);
  ar("bold", bold);
  ar("alignment", alignment);
  ar("supportRichText", supportRichText);
  ar("horizontalOverflow", horizontalOverflow);
  ar("verticalOverflow", verticalOverflow);
  ar("resizeTextForBestFit", resizeTextForBestFit);
  ar("resizeTextMinSize", resizeTextMinSize);
  ar("resizeTextMaxSize", resizeTextMaxSize);
  ar("lineSpacing", lineSpacing);
}

}  // namespace engine
