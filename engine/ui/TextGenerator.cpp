/*
 * Breaks styled text into positioned lines and reports whether they fit a rectangle. layoutText()
 * parses the text into runs, cuts these into word, space and newline tokens, and adds the tokens
 * to the current line, starting a new one at a newline or when a word would pass the width.
 * Truncation and the totals follow once the lines are complete. bestFitSize() repeats the whole
 * layout at falling sizes and relies on the fits flag alone.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

enum class TokenKind { Word, Space, Newline };

struct Token {
  TokenKind kind;
  std::string text;
  std::optional<Color> color;
  bool bold;
};

// Cuts runs into tokens: "ab  c\nd" gives "ab", two spaces, "c", a newline and "d". A token never
// spans two runs, since it carries one colour and one weight. Each newline is a token of its own,
// so that blank lines survive.
std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
  std::vector<Token> tokens;
  for (const TextRun& run : runs) {
    std::size_t i = 0;
    while (i < run.text.size()) {
      char c = run.text[i];
      TokenKind kind = c == '\n' ? TokenKind::Newline : (c == ' ' || c == '\t') ? TokenKind::Space : TokenKind::Word;
      std::size_t j = i + 1;
      if (kind != TokenKind::Newline)
        while (j < run.text.size() && run.text[j] != '\n' &&
               ((run.text[j] == ' ' || run.text[j] == '\t') == (kind == TokenKind::Space)))
          ++j;
      tokens.push_back({kind, run.text.substr(i, j - i), run.color, run.bold});
      i = j;
    }
  }
  return tokens;
}

// Extends the last piece when the style matches, else starts a new one at the line's present
// width: a 12 wide word on a line of 30 gets x 30, and the line becomes 42.
void append(TextLine& line, const Token& token, float width) {
  if (!line.pieces.empty() && line.pieces.back().color == token.color && line.pieces.back().bold == token.bold) {
    line.pieces.back().text += token.text;
    line.pieces.back().width += width;
  } else {
    line.pieces.push_back({token.text, token.color, token.bold, line.width, width});
  }
  line.width += width;
}

// Trailing spaces count neither for the width nor for alignment.
void trimTrailingSpace(TextLine& line, float trailing) {
  if (trailing <= 0.f || line.pieces.empty()) return;
  TextPiece& last = line.pieces.back();
  std::size_t end = last.text.find_last_not_of(" \t");
  // A piece made only of spaces is emptied here and then dropped.
  last.text.erase(end == std::string::npos ? 0 : end + 1);
  last.width -= trailing;
  line.width -= trailing;
  if (last.text.empty()) line.pieces.pop_back();
}

}  // namespace

TextLayout layoutText(std::string_view text, const TextGenerationSettings& settings, FontLibrary& fonts) {
  TextLayout layout;
  if (!fonts.available()) return layout;
  std::vector<TextRun> runs = settings.richText ? parseRichText(text) : std::vector<TextRun>{{std::string(text), {}, false}};
  for (TextRun& run : runs) run.bold = run.bold || settings.bold;
  layout.lineHeight = float(fonts.lineSkip(settings.fontSize)) * settings.lineSpacing;

  // There is a line from the start, so empty text still has the height of one line unless
  // truncation removes it.
  layout.lines.emplace_back();
  float trailingSpace = 0.f;  // width of the space run that ends the current line
  bool wrapped = false;       // the current line began at a wrap: its leading spaces go
  for (const Token& token : tokenize(runs)) {
    if (token.kind == TokenKind::Newline) {
      trimTrailingSpace(layout.lines.back(), trailingSpace);
      layout.lines.emplace_back();
      trailingSpace = 0.f;
      wrapped = false;
      continue;
    }
    float width = float(fonts.measure(token.text, settings.fontSize, token.bold));
    TextLine* line = &layout.lines.back();
    // A word that opens a line is never wrapped, however wide, as that would only leave an empty
    // line behind. With a width of 100, a line of 70 that ends in a space of 5, and a word of 40,
    // the sum of 110 wraps and the old line is trimmed to 65. The small tolerance absorbs float
    // rounding.
    if (token.kind == TokenKind::Word && settings.wrap && !line->pieces.empty() &&
        line->width + width > settings.extents.x + 1e-3f) {
      trimTrailingSpace(*line, trailingSpace);
      layout.lines.emplace_back();
      line = &layout.lines.back();
      wrapped = true;
    }
    if (token.kind == TokenKind::Space && wrapped && line->pieces.empty()) continue;
    if (token.kind == TokenKind::Word && settings.wrap && width > settings.extents.x + 1e-3f) layout.fits = false;
    trailingSpace = token.kind == TokenKind::Space ? width : 0.f;
    append(*line, token, width);
  }
  trimTrailingSpace(layout.lines.back(), trailingSpace);

  if (settings.truncate && layout.lineHeight > 0.f) {
    // Only whole lines stay: a height of 50 with lines of 20 gives 2.5, so 2 are kept. The small
    // addend stops rounding from losing a line that fits exactly, and the max keeps a negative
    // height from reaching the unsigned cast.
    auto keep = std::size_t(std::max(0.f, std::floor(settings.extents.y / layout.lineHeight + 1e-4f)));
    if (keep < layout.lines.size()) {
      layout.lines.resize(keep);
      layout.fits = false;
    }
  }
  // Measured after truncation, so dropped lines do not widen the block.
  for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
  layout.height = float(layout.lines.size()) * layout.lineHeight;
  if (layout.height > settings.extents.y + 1e-3f || (!settings.wrap && layout.width > settings.extents.x + 1e-3f))
    layout.fits = false;
  return layout;
}

int bestFitSize(std::string_view text, TextGenerationSettings settings, int minSize, int maxSize, FontLibrary& fonts) {
  settings.truncate = false;
  // minSize itself is not tested: from 40 to 10 the loop tries 40 down to 11, and 10 is the
  // fallback whether or not it fits.
  for (int size = maxSize; size > minSize; --size) {
    settings.fontSize = size;
    if (layoutText(text, settings, fonts).fits) return size;
  }
  return std::max(1, minSize);
}

}  // namespace engine
