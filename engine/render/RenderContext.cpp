#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenGeometry.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/Texture.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// Clamping first makes colours beyond 0..1 saturate instead of wrapping in the cast; 0.5 becomes
// lround(127.5) = 128.
Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

using raster::modulated;
using raster::packed;
using raster::unpacked;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// A texture keeps its modulation from one SDL draw to the next, and SDL's software renderer,
// turning two triangles into a copy, leaves it at their colour: every draw sets its own, and
// puts it back to white after, for whatever else draws the texture (the debug GUI).
void setModulation(SDL_Texture* texture, std::uint32_t rgba) {
  const SDL_Color c = unpacked(rgba);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

// Texture coordinates of a source rect (texture pixels from the bottom) over a whole texture.
struct UvRect {
  Vector2 min{0.f, 0.f};
  Vector2 max{1.f, 1.f};

  Vector2 at(Vector2 t) const { return {min.x + (max.x - min.x) * t.x, min.y + (max.y - min.y) * t.y}; }
};

UvRect uvRect(const Texture* texture, PixelRect source) {
  // The full 0..1 range also stands in for a zero-sized texture, which keeps the divisions below
  // away from zero.
  if (!texture || source.empty() || texture->width() == 0 || texture->height() == 0) return {};
  float w = float(texture->width());
  float h = float(texture->height());
  // A source at x 16, 32 wide, in a 64-wide texture gives u from 0.25 to 0.75.
  return {{source.x / w, source.y / h}, {(source.x + source.width) / w, (source.y + source.height) / h}};
}

// Where the ray from centre at angle leaves rect (both in rect-relative 0..1 units scaled to size).
Vector2 rayToEdge(Vector2 centre, Vector2 size, float radians) {
  Vector2 dir{std::cos(radians), std::sin(radians)};
  float t = std::numeric_limits<float>::max();
  // Each axis gives the distance to the side the ray heads for, and the nearest wins; a component
  // near zero is skipped, as it would divide by almost nothing. From (50, 25) in a 100 x 50 rect,
  // straight up, only the top counts: t = 25, so the ray leaves at (50, 50).
  if (dir.x > 1e-6f) t = std::min(t, (size.x - centre.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, -centre.x / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (size.y - centre.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, -centre.y / dir.y);
  if (t == std::numeric_limits<float>::max()) t = 0.f;
  return centre + dir * t;
}

// SDL takes a triangle's texels up to its largest texture coordinate on each axis, one less
// where its corners differ; where all three sit on the picture's far edge it would read past the
// picture. Such a triangle gets corners of its own in the middle of the last row or column,
// which SDL and the headless frame both draw from inside the picture, as a GPU clamps to it.
void keepTexelsInside(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int width, int height) {
  auto onFarEdge = [](float coordinate, int size) { return int(coordinate * float(size)) == size; };
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    bool alongU = true, alongV = true;
    for (std::size_t k = i; k < i + 3; ++k) {
      const SDL_FPoint uv = vertices[std::size_t(indices[k])].tex_coord;
      alongU = alongU && onFarEdge(uv.x, width);
      alongV = alongV && onFarEdge(uv.y, height);
    }
    if (!alongU && !alongV) continue;
    for (std::size_t k = i; k < i + 3; ++k) {
      SDL_Vertex corner = vertices[std::size_t(indices[k])];
      if (alongU) corner.tex_coord.x = (float(width) - 0.5f) / float(width);
      if (alongV) corner.tex_coord.y = (float(height) - 0.5f) / float(height);
      indices[k] = int(vertices.size());
      vertices.push_back(corner);
    }
  }
}

}  // namespace

RenderContext::Backend::Backend(SDL_Renderer* sdl) : renderer(sdl) {}

RenderContext::Backend::~Backend() {
  for (auto& [id, upload] : uploads) SDL_DestroyTexture(upload.sdl);
  for (auto& [key, copy] : tints) SDL_DestroyTexture(copy.sdl);
}

// An entry at the texture's current version returns at once. A changed texture of the same size
// keeps its SDL texture and only gets new pixels.
SDL_Texture* RenderContext::Backend::upload(const Texture& texture) {
  if (texture.width() == 0) return nullptr;
  Upload& entry = uploads[texture.id()];
  if (entry.sdl && entry.version == texture.version()) return entry.sdl;
  if (entry.sdl && (entry.width != texture.width() || entry.height != texture.height())) {
    SDL_DestroyTexture(entry.sdl);
    entry.sdl = nullptr;
  }
  if (!entry.sdl) {
    entry.sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                  texture.height());
    if (!entry.sdl) {
      Log::error(std::string("RenderContext: cannot make a texture: ") + SDL_GetError());
      // Drops the entry made above, so no upload without an SDL texture stays in the map.
      uploads.erase(texture.id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(entry.sdl, SDL_BLENDMODE_BLEND);
    entry.width = texture.width();
    entry.height = texture.height();
  }
  SDL_UpdateTexture(entry.sdl, nullptr, texture.pixels().data(), texture.width() * 4);
  entry.version = texture.version();
  std::span<const std::uint8_t> bytes = texture.pixels();
  // Both facts are worked out once per pixel change, so blit can choose its path without reading
  // pixels. Each pixel is compared with the first one for uniform.
  entry.opaque = true;
  bool uniform = true;
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    entry.opaque = entry.opaque && bytes[i + 3] == 255;
    uniform = uniform && std::equal(bytes.begin() + std::ptrdiff_t(i), bytes.begin() + std::ptrdiff_t(i + 4), bytes.begin());
  }
  // A refreshed entry may still hold the colour of its former pixels.
  entry.uniform.reset();
  if (uniform && bytes.size() >= 4) entry.uniform = packed({bytes[0], bytes[1], bytes[2], bytes[3]});
  return entry.sdl;
}

RenderContext::Backend::Tinted* RenderContext::Backend::tinted(const Texture& texture, std::uint32_t tint, bool opaque) {
  Tinted& entry = tints[{texture.id(), tint}];
  entry.frame = frame;
  if (entry.sdl && entry.version == texture.version()) return &entry;
  if (entry.sdl) SDL_DestroyTexture(entry.sdl);
  entry.sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                texture.height());
  if (!entry.sdl) {
    tints.erase({texture.id(), tint});
    return nullptr;
  }
  SDL_SetTextureBlendMode(entry.sdl, SDL_BLENDMODE_BLEND);
  std::span<const std::uint8_t> bytes = texture.pixels();
  std::vector<std::uint32_t>& pixels = entry.pixels;
  pixels.resize(bytes.size() / 4);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = modulated(packed({bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2], bytes[i * 4 + 3]}), tint);
  SDL_UpdateTexture(entry.sdl, nullptr, pixels.data(), texture.width() * 4);
  entry.version = texture.version();
  entry.opaque = opaque;
  return &entry;
}

// A copy last drawn in frame 7 survives the call that ends frame 7 and is freed by the one that
// ends frame 8.
void RenderContext::Backend::endFrame() {
  std::erase_if(tints, [&](const auto& item) {
    if (item.second.frame == frame) return false;
    SDL_DestroyTexture(item.second.sdl);
    return true;
  });
  ++frame;
}

// Uploads hold only the texture's id, not a reference, so the id is looked up to learn whether the
// texture still exists.
void RenderContext::Backend::dropGone() {
  std::erase_if(uploads, [](const auto& item) {
    if (Object::find(item.first)) return false;
    SDL_DestroyTexture(item.second.sdl);
    return true;
  });
}

RenderContext::RenderContext(std::unique_ptr<Backend> backend) : _backend(std::move(backend)) {}
RenderContext::~RenderContext() = default;

// The renderer sets this size whenever it switches between the frame and an off-screen target.
int RenderContext::width() const { return _backend->width; }
int RenderContext::height() const { return _backend->height; }

void RenderContext::clear(Color color) {
  SDL_Color c = toSdl(color);
  SDL_SetRenderDrawColor(_backend->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(_backend->renderer);
}

void RenderContext::setClipRect(std::optional<PixelRect> rect) {
  if (!rect) {
    SDL_RenderSetClipRect(_backend->renderer, nullptr);
    return;
  }
  // Rounds outward, so pixels the rect only partly covers stay drawable. In a frame 100 high, y
  // 10.5 with height 20 gives top = floor(69.5) = 69 and bottom = ceil(89.5) = 90.
  int x0 = int(std::floor(rect->x));
  int x1 = int(std::ceil(rect->x + rect->width));
  int top = int(std::floor(float(height()) - (rect->y + rect->height)));
  int bottom = int(std::ceil(float(height()) - rect->y));
  SDL_Rect clip{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  SDL_RenderSetClipRect(_backend->renderer, &clip);
}

bool RenderContext::Backend::blit(SDL_Texture* texture, const Texture* picture, const ScreenQuad& quad) {
  // The pixels whose centres the quad covers, as the rasterizer fills them; rows from the top.
  auto edge = [](float v) { return std::ceil(v - 0.5f); };
  const float left = edge(quad.min.x), right = edge(quad.max.x);
  const float top = edge(float(height) - quad.max.y), bottom = edge(float(height) - quad.min.y);
  const float shownLeft = std::max(left, 0.f), shownRight = std::min(right, float(width));
  const float shownTop = std::max(top, 0.f), shownBottom = std::min(bottom, float(height));
  if (!(shownLeft < shownRight && shownTop < shownBottom)) return true;  // nothing of it on the frame
  const SDL_Rect destination{int(shownLeft), int(shownTop), int(shownRight - shownLeft), int(shownBottom - shownTop)};
  const std::uint32_t tint = packed(toSdl(quad.color));
  if (tint >> 24 == 0) return true;  // blends to what is there
  if (!texture) {
    flush(nullptr, nullptr);
    fill(destination, tint);
    return true;
  }
  const Upload& upload = uploads[picture->id()];
  if (upload.uniform) {  // a picture of one colour (a white sprite) is a fill
    flush(texture, picture);
    fill(destination, modulated(*upload.uniform, tint));
    return true;
  }
  // The texels under the shown part, rounded to whole ones as SDL's own clipped blits do.
  const float tw = float(picture->width()), th = float(picture->height());
  const float sx0 = quad.uvAtMin.x * tw, sx1 = quad.uvAtMax.x * tw;
  const float sy0 = (1.f - quad.uvAtMax.y) * th, sy1 = (1.f - quad.uvAtMin.y) * th;
  constexpr float kSlack = 0.01f;
  if (!(sx0 < sx1 && sy0 < sy1) || sx0 < -kSlack || sy0 < -kSlack || sx1 > tw + kSlack || sy1 > th + kSlack)
    return false;
  auto texel = [](float from, float perPixel, float pixels, float limit) {
    return int(std::clamp(std::round(from + pixels * perPixel), 0.f, limit));
  };
  const float kx = (sx1 - sx0) / (right - left), ky = (sy1 - sy0) / (bottom - top);
  const int x0 = texel(sx0, kx, shownLeft - left, tw), x1 = texel(sx0, kx, shownRight - left, tw);
  const int y0 = texel(sy0, ky, shownTop - top, th), y1 = texel(sy0, ky, shownBottom - top, th);
  if (x1 <= x0 || y1 <= y0) return false;
  const SDL_Rect source{x0, y0, x1 - x0, y1 - y0};
  SDL_Texture* copy = texture;
  const std::uint8_t* texels = picture->pixels().data();
  bool opaque = upload.opaque && tint >> 24 == 255;
  // A tinted copy costs a pass over the picture once; SDL's modulated blit costs a slow pass over
  // the destination every time. Small draws of many tints (particles) modulate.
  bool modulate = false;
  if (tint != kWhite) {
    bool known = tints.contains({picture->id(), tint});
    bool pays = std::int64_t(destination.w) * destination.h >= std::int64_t(picture->width()) * picture->height();
    Tinted* tinted = known || pays ? this->tinted(*picture, tint, opaque) : nullptr;
    if (tinted) {
      copy = tinted->sdl;
      texels = reinterpret_cast<const std::uint8_t*>(tinted->pixels.data());
    }
    modulate = !tinted;
  }
  flush(texture, picture);
  // SDL blends a picture stretched to another size in a slow loop: the headless frame does it
  // here, when the clip rect leaves all of it (SDL recomputes the texels of a clipped stretch).
  if ((source.w != destination.w || source.h != destination.h) && !opaque && !modulate) {
    std::optional<raster::Frame> direct = directFrame();
    SDL_Rect shown;
    if (direct && SDL_IntersectRect(&destination, &direct->area, &shown) && SDL_RectEquals(&shown, &destination)) {
      raster::blendScaled(*direct, texels, picture->width(), source, destination);
      return true;
    }
  }
  // Opaque pixels need no blending, and SDL copies them many times faster without it.
  if (opaque) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
  setModulation(copy, modulate ? tint : kWhite);
  SDL_RenderCopy(renderer, copy, &source, &destination);
  if (modulate) setModulation(copy, kWhite);
  if (opaque) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return true;
}

void RenderContext::Backend::fill(const SDL_Rect& rect, std::uint32_t rgba) {
  const SDL_Color c = unpacked(rgba);
  if (c.a == 0) return;  // blends to what is there
  if (c.a != 255) {
    if (std::optional<raster::Frame> direct = directFrame()) {
      raster::blendFill(*direct, rect, rgba);
      return;
    }
  }
  // An opaque fill needs no blending, and SDL fills many times faster without it.
  SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &rect);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // what everything else draws with
}

std::optional<raster::Frame> RenderContext::Backend::directFrame() {
  if (!frameSurface || SDL_GetRenderTarget(renderer)) return std::nullopt;
  raster::Frame direct{static_cast<std::uint32_t*>(frameSurface->pixels), frameSurface->pitch / 4,
                       {0, 0, frameSurface->w, frameSurface->h}};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    if (!SDL_IntersectRect(&direct.area, &clip, &direct.area)) direct.area = {0, 0, 0, 0};
  }
  SDL_RenderFlush(renderer);  // what SDL was asked to draw before lies under what comes now
  return direct;
}

void RenderContext::Backend::flush(SDL_Texture* texture, const Texture* picture) {
  if (batchIndices.empty()) return;
  const float h = float(height);
  sdlVertices.clear();
  for (const Vertex2D& v : batch)
    sdlVertices.push_back({{v.position.x, h - v.position.y}, toSdl(v.color), {v.uv.x, 1.f - v.uv.y}});
  sdlIndices.assign(batchIndices.begin(), batchIndices.end());
  if (picture) keepTexelsInside(sdlVertices, sdlIndices, picture->width(), picture->height());
  // Triangles of one colour (plain, or of a blended picture) go straight into the headless
  // frame; other opaque ones to SDL without blending; the rest blended. A picture's triangles
  // go to SDL when two in a row share corners (a cut triangle's fan), which it may take as a
  // rectangle copy.
  enum class Kind { Flat, Textured, Opaque, Blended };
  const bool direct = frameSurface && !SDL_GetRenderTarget(renderer);
  // The batch's picture was uploaded by the draw that gathered it, so texture holds its pixels.
  // SDL draws none of a picture's triangles when a texture coordinate leaves 0..1.
  const bool texturedDirect =
      direct && picture && std::all_of(sdlVertices.begin(), sdlVertices.end(), [](const SDL_Vertex& v) {
        return v.tex_coord.x >= 0.f && v.tex_coord.y >= 0.f && v.tex_coord.x <= 1.f && v.tex_coord.y <= 1.f;
      });
  auto kind = [&](std::size_t triangle) {
    const SDL_Color& first = sdlVertices[std::size_t(sdlIndices[triangle])].color;
    bool opaque = !texture, uniform = true;
    for (std::size_t k = triangle; k < triangle + 3; ++k) {
      const SDL_Color& c = sdlVertices[std::size_t(sdlIndices[k])].color;
      opaque = opaque && c.a == 255;
      uniform = uniform && c.r == first.r && c.g == first.g && c.b == first.b && c.a == first.a;
    }
    if (texture) {
      auto sharesWith = [&](std::size_t other) {
        if (other + 3 > sdlIndices.size()) return false;
        for (std::size_t k = triangle; k < triangle + 3; ++k)
          for (std::size_t j = other; j < other + 3; ++j)
            if (sdlIndices[k] == sdlIndices[j]) return true;
        return false;
      };
      const bool alone = !(triangle >= 3 && sharesWith(triangle - 3)) && !sharesWith(triangle + 3);
      return texturedDirect && uniform && alone ? Kind::Textured : Kind::Blended;
    }
    return direct && uniform ? Kind::Flat : opaque ? Kind::Opaque : Kind::Blended;
  };
  // Runs of triangles of one kind, in order, so each still covers what came before it.
  for (std::size_t start = 0; start < sdlIndices.size();) {
    const Kind run = kind(start);
    std::size_t end = start + 3;
    while (end < sdlIndices.size() && kind(end) == run) end += 3;
    const std::span<const int> indices(sdlIndices.data() + start, end - start);
    if (run == Kind::Flat) {
      raster::flatTriangles(*directFrame(), sdlVertices, indices);
    } else if (run == Kind::Textured) {
      raster::texturedTriangles(*directFrame(), sdlVertices, indices, picture->pixels().data(), picture->width(),
                                picture->height());
    } else {
      SDL_SetRenderDrawBlendMode(renderer, run == Kind::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      if (texture) setModulation(texture, kWhite);  // the corners' colours tint
      SDL_RenderGeometry(renderer, texture, sdlVertices.data(), int(sdlVertices.size()), indices.data(),
                         int(indices.size()));
      if (texture) setModulation(texture, kWhite);
    }
    start = end;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  batch.clear();
  batchIndices.clear();
}

void RenderContext::drawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                                  std::span<const std::uint32_t> indices) {
  if (vertices.empty() || indices.size() < 3) return;
  // Triangles of alpha 0 everywhere blend to what is there (popups fading in, hidden panels).
  if (std::all_of(vertices.begin(), vertices.end(), [](const Vertex2D& v) { return channel(v.color.a) == 0; }))
    return;
  SDL_Texture* sdlTexture = texture ? _backend->upload(*texture) : nullptr;
  if (texture && !sdlTexture) return;
  Backend& b = *_backend;
  const Vector2 frame{float(b.width), float(b.height)};
  auto valid = [&](std::size_t from, std::size_t count) {
    for (std::size_t k = from; k < from + count; ++k)
      if (indices[k] >= vertices.size()) return false;
    return true;
  };
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (!valid(i, 3)) continue;
    // Two triangles that make an axis-aligned rect take SDL's blit or fill instead.
    if (i + 5 < indices.size() && valid(i + 3, 3)) {
      std::optional<ScreenQuad> quad = screenQuad(vertices, indices.subspan(i).first<6>());
      if (quad && b.blit(sdlTexture, texture, *quad)) {
        i += 3;
        continue;
      }
    }
    clipTriangle({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, frame, b.batch,
                 b.batchIndices);
  }
  b.flush(sdlTexture, texture);
}

void RenderContext::fillRect(PixelRect rect, Color color) {
  // The corners follow the order kQuadIndices expects.
  const std::array<Vertex2D, 4> corners{{{rect.min(), color, {}},
                                         {{rect.x + rect.width, rect.y}, color, {}},
                                         {rect.max(), color, {}},
                                         {{rect.x, rect.y + rect.height}, color, {}}}};
  drawTriangles(nullptr, corners, kQuadIndices);
}

void RenderContext::drawTexture(const Texture& texture, PixelRect destination, Color tint, PixelRect source,
                                bool flipX, bool flipY) {
  UvRect uv = uvRect(&texture, source);
  // Swapped ends make at() run backwards. blit then declines the quad, unless it is off the frame
  // or the picture is a single colour.
  if (flipX) std::swap(uv.min.x, uv.max.x);
  if (flipY) std::swap(uv.min.y, uv.max.y);
  const std::array<Vertex2D, 4> corners{{{destination.min(), tint, uv.at({0.f, 0.f})},
                                         {{destination.x + destination.width, destination.y}, tint, uv.at({1.f, 0.f})},
                                         {destination.max(), tint, uv.at({1.f, 1.f})},
                                         {{destination.x, destination.y + destination.height}, tint, uv.at({0.f, 1.f})}}};
  drawTriangles(&texture, corners, kQuadIndices);
}

// Draws a triangle fan from the centre, with its rim along the rect's border.
void RenderContext::drawRadialFill(const Texture* texture, PixelRect destination, PixelRect source, Color tint,
                                   RadialFill fill, float amount) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0.f || destination.empty()) return;
  constexpr float toRadians = std::numbers::pi_v<float> / 180.f;
  Vector2 size = destination.size();
  Vector2 centre = Vector2::scale(fill.centre, size);
  float start = fill.startDegrees * toRadians;
  // The sign is kept, so the default fill at amount 0.25 sweeps -90 degrees, from up clockwise to
  // the right.
  float sweep = fill.sweepDegrees * amount * toRadians;

  // Fan points: both ends of the sweep and every rect corner inside it, so corners stay sharp.
  std::vector<float> angles{0.f, sweep};
  const std::array<Vector2, 4> corners{{{0.f, 0.f}, {size.x, 0.f}, {size.x, size.y}, {0.f, size.y}}};
  for (Vector2 corner : corners) {
    Vector2 d = corner - centre;
    // A centre that sits on a corner, as in a quarter fill, has no direction to it.
    if (d.sqrMagnitude() < 1e-6f) continue;
    float offset = std::atan2(d.y, d.x) - start;
    constexpr float turn = 2.f * std::numbers::pi_v<float>;
    offset = std::fmod(offset, turn);
    // Brings the corner's angle round to the sweep's side. In a square with start 90 and a
    // clockwise sweep, the top left corner at 135 is offset 45, which becomes -315 and is reached
    // only late in a full turn.
    if (sweep < 0.f && offset > 0.f) offset -= turn;
    if (sweep > 0.f && offset < 0.f) offset += turn;
    if (std::abs(offset) < std::abs(sweep)) angles.push_back(offset);
  }
  // Sorting by size alone orders the rim along the sweep in either direction.
  std::sort(angles.begin(), angles.end(), [&](float a, float b) { return std::abs(a) < std::abs(b); });

  UvRect uv = uvRect(texture, source);
  auto vertexAt = [&](Vector2 local) {
    Vector2 t{local.x / size.x, local.y / size.y};
    return Vertex2D{destination.min() + local, tint, uv.at(t)};
  };
  std::vector<Vertex2D> vertices{vertexAt(centre)};
  for (float a : angles) vertices.push_back(vertexAt(rayToEdge(centre, size, start + a)));
  std::vector<std::uint32_t> indices;
  // Vertex 0 is the centre, and each neighbouring pair on the rim makes one triangle.
  for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0u, i, i + 1});
  drawTriangles(texture, vertices, indices);
}

}  // namespace engine
