#pragma once

// Inside engine/ only (the renderer, the debug GUI): what a RenderContext draws with. SDL types
// stay opaque here.

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/render/RenderContext.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

struct ScreenQuad;
namespace raster {
struct Frame;
}

struct RenderContext::Backend {
  explicit Backend(SDL_Renderer* sdl);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // The uploaded copy of texture, made or refreshed as needed; null when SDL refuses it.
  SDL_Texture* upload(const Texture& texture);
  // Frees uploads whose texture is gone.
  void dropGone();

  // Blits (or fills) an axis-aligned quad, after the triangles gathered so far: the software
  // renderer's fast paths. False when it must go as triangles (a mirrored picture, texture
  // coordinates beyond the picture).
  bool blit(SDL_Texture* texture, const Texture* picture, const ScreenQuad& quad);
  void fill(const SDL_Rect& rect, std::uint32_t rgba);
  // The headless frame to draw into directly (SDL's queued drawing done first); none while a
  // render target is set or when windowed.
  std::optional<raster::Frame> directFrame();
  // Draws the gathered triangles (of picture, uploaded as texture, or plain): those of one
  // colour straight into the headless frame, other opaque ones without blending (SDL's software
  // renderer blends each triangle through a temporary picture of its bounds), the rest blended.
  void flush(SDL_Texture* texture, const Texture* picture);

  struct Upload {
    SDL_Texture* sdl = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;              // every pixel fully opaque: copies need no blending
    std::optional<std::uint32_t> uniform;  // one colour (RGBA bytes) everywhere: draws as a fill
  };
  // A picture multiplied by a tint once, because SDL's software blits with colour or alpha
  // modulation are many times slower than plain ones. Kept while drawn every frame.
  struct Tinted {
    SDL_Texture* sdl = nullptr;
    std::uint64_t version = 0;
    std::uint64_t frame = 0;
    bool opaque = false;
    std::vector<std::uint32_t> pixels;  // what was uploaded, for drawing into the headless frame
  };
  // The tinted copy of an uploaded picture (tint as RGBA bytes); null when SDL refuses it.
  Tinted* tinted(const Texture& texture, std::uint32_t tint, bool opaque);
  // Frees tinted copies not drawn since the last call.
  void endFrame();

  SDL_Renderer* renderer;
  // The headless frame, where some drawing is done here rather than by SDL (SoftwareRaster.h).
  SDL_Surface* frameSurface = nullptr;
  int width = 0;
  int height = 0;
  std::unordered_map<ObjectId, Upload> uploads;
  std::map<std::pair<ObjectId, std::uint32_t>, Tinted> tints;
  std::uint64_t frame = 0;
  // Triangles gathered for one SDL call, already cut to the frame; kept to spare allocations.
  std::vector<Vertex2D> batch;
  std::vector<std::uint32_t> batchIndices;
  std::vector<SDL_Vertex> sdlVertices;
  std::vector<int> sdlIndices;
};

}  // namespace engine
