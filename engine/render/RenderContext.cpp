#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Texture coordinates of a source rect (texture pixels from the bottom) over a whole texture.
struct UvRect {
  Vector2 min{0.f, 0.f};
  Vector2 max{1.f, 1.f};

  Vector2 at(Vector2 t) const { return {min.x + (max.x - min.x) * t.x, min.y + (max.y - min.y) * t.y}; }
};

UvRect uvRect(const Texture* texture, PixelRect source) {
  if (!texture || source.empty() || texture->width() == 0 || texture->height() == 0) return {};
  float w = float(texture->width());
  float h = float(texture->height());
  return {{source.x / w, source.y / h}, {(source.x + source.width) / w, (source.y + source.height) / h}};
}

// Where the ray from centre at angle leaves rect (both in rect-relative 0..1 units scaled to size).
Vector2 rayToEdge(Vector2 centre, Vector2 size, float radians) {
  Vector2 dir{std::cos(radians), std::sin(radians)};
  float t = std::numeric_limits<float>::max();
  if (dir.x > 1e-6f) t = std::min(t, (size.x - centre.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, -centre.x / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (size.y - centre.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, -centre.y / dir.y);
  if (t == std::numeric_limits<float>::max()) t = 0.f;
  return centre + dir * t;
}

}  // namespace

RenderContext::Backend::~Backend() {
  for (auto& [id, upload] : uploads) SDL_DestroyTexture(upload.sdl);
}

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
      uploads.erase(texture.id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(entry.sdl, SDL_BLENDMODE_BLEND);
    entry.width = texture.width();
    entry.height = texture.height();
  }
  SDL_UpdateTexture(entry.sdl, nullptr, texture.pixels().data(), texture.width() * 4);
  entry.version = texture.version();
  return entry.sdl;
}

void RenderContext::Backend::dropGone() {
  std::erase_if(uploads, [](const auto& item) {
    if (Object::find(item.first)) return false;
    SDL_DestroyTexture(item.second.sdl);
    return true;
  });
}

RenderContext::RenderContext(std::unique_ptr<Backend> backend) : _backend(std::move(backend)) {}
RenderContext::~RenderContext() = default;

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
  int x0 = int(std::floor(rect->x));
  int x1 = int(std::ceil(rect->x + rect->width));
  int top = int(std::floor(float(height()) - (rect->y + rect->height)));
  int bottom = int(std::ceil(float(height()) - rect->y));
  SDL_Rect clip{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  SDL_RenderSetClipRect(_backend->renderer, &clip);
}

void RenderContext::drawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                                  std::span<const std::uint32_t> indices) {
  if (vertices.empty() || indices.size() < 3) return;
  SDL_Texture* sdlTexture = texture ? _backend->upload(*texture) : nullptr;
  if (texture && !sdlTexture) return;
  float h = float(height());
  std::vector<SDL_Vertex> sdlVertices;
  sdlVertices.reserve(vertices.size());
  for (const Vertex2D& v : vertices)
    sdlVertices.push_back({{v.position.x, h - v.position.y}, toSdl(v.color), {v.uv.x, 1.f - v.uv.y}});
  std::vector<int> sdlIndices;
  sdlIndices.reserve(indices.size() - indices.size() % 3);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
      continue;
    for (std::size_t k = 0; k < 3; ++k) sdlIndices.push_back(int(indices[i + k]));
  }
  SDL_SetRenderDrawBlendMode(_backend->renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(_backend->renderer, sdlTexture, sdlVertices.data(), int(sdlVertices.size()), sdlIndices.data(),
                     int(sdlIndices.size()));
}

void RenderContext::fillRect(PixelRect rect, Color color) {
  const std::array<Vertex2D, 4> corners{{{rect.min(), color, {}},
                                         {{rect.x + rect.width, rect.y}, color, {}},
                                         {rect.max(), color, {}},
                                         {{rect.x, rect.y + rect.height}, color, {}}}};
  drawTriangles(nullptr, corners, kQuadIndices);
}

void RenderContext::drawTexture(const Texture& texture, PixelRect destination, Color tint, PixelRect source,
                                bool flipX, bool flipY) {
  UvRect uv = uvRect(&texture, source);
  if (flipX) std::swap(uv.min.x, uv.max.x);
  if (flipY) std::swap(uv.min.y, uv.max.y);
  const std::array<Vertex2D, 4> corners{{{destination.min(), tint, uv.at({0.f, 0.f})},
                                         {{destination.x + destination.width, destination.y}, tint, uv.at({1.f, 0.f})},
                                         {destination.max(), tint, uv.at({1.f, 1.f})},
                                         {{destination.x, destination.y + destination.height}, tint, uv.at({0.f, 1.f})}}};
  drawTriangles(&texture, corners, kQuadIndices);
}

void RenderContext::drawRadialFill(const Texture* texture, PixelRect destination, PixelRect source, Color tint,
                                   RadialFill fill, float amount) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0.f || destination.empty()) return;
  constexpr float toRadians = std::numbers::pi_v<float> / 180.f;
  Vector2 size = destination.size();
  Vector2 centre = Vector2::scale(fill.centre, size);
  float start = fill.startDegrees * toRadians;
  float sweep = fill.sweepDegrees * amount * toRadians;

  // Fan points: both ends of the sweep and every rect corner inside it, so corners stay sharp.
  std::vector<float> angles{0.f, sweep};
  const std::array<Vector2, 4> corners{{{0.f, 0.f}, {size.x, 0.f}, {size.x, size.y}, {0.f, size.y}}};
  for (Vector2 corner : corners) {
    Vector2 d = corner - centre;
    if (d.sqrMagnitude() < 1e-6f) continue;
    float offset = std::atan2(d.y, d.x) - start;
    constexpr float turn = 2.f * std::numbers::pi_v<float>;
    offset = std::fmod(offset, turn);
    if (sweep < 0.f && offset > 0.f) offset -= turn;
    if (sweep > 0.f && offset < 0.f) offset += turn;
    if (std::abs(offset) < std::abs(sweep)) angles.push_back(offset);
  }
  std::sort(angles.begin(), angles.end(), [&](float a, float b) { return std::abs(a) < std::abs(b); });

  UvRect uv = uvRect(texture, source);
  auto vertexAt = [&](Vector2 local) {
    Vector2 t{local.x / size.x, local.y / size.y};
    return Vertex2D{destination.min() + local, tint, uv.at(t)};
  };
  std::vector<Vertex2D> vertices{vertexAt(centre)};
  for (float a : angles) vertices.push_back(vertexAt(rayToEdge(centre, size, start + a)));
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0u, i, i + 1});
  drawTriangles(texture, vertices, indices);
}

}  // namespace engine
