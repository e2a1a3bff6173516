#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// A text label drawn with the bound FontLibrary. Font sizes are canvas units. With rich text on,
// <b> and <color=#RRGGBB> tags style parts of it (see RichText.h). With best fit on, the size
// shrinks from resizeTextMaxSize towards resizeTextMinSize until the text fits the rectangle.
class Text : public Graphic {
 public:
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

  const std::string& text() const { return _text; }
  void setText(std::string text);

  int fontSize = 14;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  float lineSpacing = 1.f;

  // The settings the label lays itself out with inside a rectangle of the given size.
  TextGenerationSettings generationSettings(Vector2 extents) const;
  // The size the label draws at: best fit's choice, else fontSize.
  int fontSizeUsed() const;
  // The lines as drawn in the current rectangle.
  TextLayout layout() const;

  // One line per paragraph, no wrapping.
  float preferredWidth() const override;
  // Wrapped to the current width.
  float preferredHeight() const override;
  void paint(UiPainter& painter) override;
  void serialize(Archive& ar) override;

 private:
  Vector2 extents() const;

  std::string _text;
  UiBitmap _bitmap;
  std::string _bitmapKey;
};

}  // namespace engine
