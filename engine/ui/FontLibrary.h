#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/ScopedBinding.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct UiBitmap;

// The fonts text labels use, through SDL2_ttf: one regular face file (a setting; DejaVu Sans by
// default) and its bold sibling ("-Bold" before the extension), or the regular face drawn bold
// when there is none. A font file that cannot be opened logs one error; after that every label
// measures as empty and draws nothing.
//
// Labels use the bound library (ScopedBinding<FontLibrary>, one built from the font path setting);
// unbound, current() is a library over the default font.
class FontLibrary {
 public:
  static constexpr std::string_view kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit FontLibrary(std::filesystem::path regularFont = std::filesystem::path(kDefaultFontPath));
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static FontLibrary& current();

  bool available();
  // Pixels from one baseline to the next; 0 when unavailable.
  int lineSkip(int size);
  // Width in pixels of one line of UTF-8 text.
  int measure(std::string_view utf8, int size, bool bold);
  // Draws one line of text into the bitmap with its top left at (x, y), blending over what is there.
  void draw(std::string_view utf8, int size, bool bold, Color color, UiBitmap& into, int x, int y);

 private:
  TTF_Font* font(int size, bool bold);

  std::filesystem::path _regular;
  std::filesystem::path _bold;
  // The face files' bytes, which SDL_ttf reads from while their fonts are open.
  std::string _regularFace;
  std::string _boldFace;
  bool _failed = false;
  bool _started = false;
  std::map<std::pair<int, bool>, TTF_Font*> _fonts;
};

}  // namespace engine
