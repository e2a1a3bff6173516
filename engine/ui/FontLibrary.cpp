/*
 * Opens fonts on demand and uses them to measure text and to blend it into RGBA bitmaps.
 * Measuring, line spacing and drawing all go through font(), which starts SDL_ttf at the first
 * request, reads a face's bytes once and keeps one open handle per size and weight. The first
 * failure sets a flag that makes later requests return null, cached sizes included, and callers
 * turn that null into 0 or no drawing.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/services/AtomicFile.h"
#include "engine/services/Log.h"
#include "engine/ui/UiPainter.h"

namespace engine {

FontLibrary::FontLibrary(std::filesystem::path regularFont) : _regular(std::move(regularFont)) {
  std::filesystem::path bold = _regular;
  // For "DejaVuSans.ttf" this looks for "DejaVuSans-Bold.ttf" in the same folder; _bold stays
  // empty when it isn't there.
  bold.replace_filename(_regular.stem().string() + "-Bold" + _regular.extension().string());
  std::error_code ec;
  if (std::filesystem::exists(bold, ec)) _bold = bold;
}

FontLibrary::~FontLibrary() {
  // Fonts must close before TTF_Quit, and while the face strings they read from still exist;
  // members are destroyed only after this body.
  for (auto& [key, f] : _fonts) TTF_CloseFont(f);
  if (_started) TTF_Quit();
}

FontLibrary& FontLibrary::current() {
  if (FontLibrary* bound = ScopedBinding<FontLibrary>::current()) return *bound;
  static FontLibrary fallback;
  return fallback;
}

bool FontLibrary::available() { return font(16, false) != nullptr; }

TTF_Font* FontLibrary::font(int size, bool bold) {
  if (_failed || size <= 0) return nullptr;
  auto key = std::make_pair(size, bold);
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
  if (!_started) {
    if (TTF_Init() != 0) {
      _failed = true;
      Log::error(std::string("[FontLibrary] SDL_ttf cannot start: ") + TTF_GetError());
      return nullptr;
    }
    _started = true;
  }
  bool ownBoldFace = bold && !_bold.empty();
  const std::filesystem::path& file = ownBoldFace ? _bold : _regular;
  std::string& face = ownBoldFace ? _boldFace : _regularFace;
  if (face.empty()) {
    // Read by us, so a FIFO or a device at the font path is refused instead of blocking SDL_ttf.
    Result<std::string> bytes = readRegularFile(file, std::size_t(INT_MAX));
    if (!bytes) {
      _failed = true;
      Log::error("[FontLibrary] Cannot open font '" + file.string() + "': it " + bytes.error());
      return nullptr;
    }
    face = std::move(bytes).value();
  }
  // SDL_RWFromConstMem doesn't copy, so the bytes stay in a member; the 1 hands the stream to
  // SDL_ttf to close.
  TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(face.data(), int(face.size())), 1, size);
  if (!f) {
    _failed = true;
    Log::error("[FontLibrary] Cannot open font '" + file.string() + "': " + TTF_GetError());
    return nullptr;
  }
  // The style sticks to the handle, so bold is part of the cache key and the regular handle of
  // this size stays plain.
  if (bold && !ownBoldFace) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  _fonts.emplace(key, f);
  return f;
}

int FontLibrary::lineSkip(int size) {
  TTF_Font* f = font(size, false);
  return f ? TTF_FontLineSkip(f) : 0;
}

int FontLibrary::measure(std::string_view utf8, int size, bool bold) {
  TTF_Font* f = font(size, bold);
  if (!f || utf8.empty()) return 0;
  int w = 0;
  int h = 0;
  // SDL_ttf needs a terminated string, which a string_view doesn't promise.
  std::string text(utf8);
  return TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0 ? w : 0;
}

void FontLibrary::draw(std::string_view utf8, int size, bool bold, Color color, UiBitmap& into, int x, int y) {
  TTF_Font* f = font(size, bold);
  if (!f || utf8.empty()) return;
  std::string text(utf8);
  // Rendered white, so multiplying by the colour below gives exactly the requested tint.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  // RGBA32 fixes the byte order, so src[3] is alpha on any platform.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return;
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  for (int row = 0; row < surface->h; ++row) {
    int ty = y + row;
    if (ty < 0 || ty >= into.height) continue;
    for (int col = 0; col < surface->w; ++col) {
      int tx = x + col;
      if (tx < 0 || tx >= into.width) continue;
      const std::uint8_t* src = pixels + row * surface->pitch + col * 4;
      float a = float(src[3]) / 255.f * color.a;
      if (a <= 0.f) continue;
      std::uint8_t* dst = into.rgba.data() + (std::size_t(ty) * std::size_t(into.width) + std::size_t(tx)) * 4;
      float da = float(dst[3]) / 255.f;
      // Source-over with unpremultiplied colour: white at alpha 0.5 over opaque black gives outA 1
      // and channels of 128. Skipping a <= 0 above keeps the division by outA from being by zero.
      float outA = a + da * (1.f - a);
      const float channels[3] = {color.r, color.g, color.b};
      for (int c = 0; c < 3; ++c) {
        float s = float(src[c]) / 255.f * channels[c];
        float d = float(dst[c]) / 255.f;
        dst[c] = std::uint8_t(std::clamp((s * a + d * da * (1.f - a)) / outA, 0.f, 1.f) * 255.f + 0.5f);
      }
      dst[3] = std::uint8_t(std::clamp(outA, 0.f, 1.f) * 255.f + 0.5f);
    }
  }
  SDL_FreeSurface(surface);
}

}  // namespace engine
