#pragma once

// Inside engine/ only (the renderer, the debug GUI): what a RenderContext draws with. SDL types
// stay opaque here.

#include <cstdint>
#include <unordered_map>

#include "engine/core/ObjectId.h"
#include "engine/render/RenderContext.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct RenderContext::Backend {
  explicit Backend(SDL_Renderer* sdl) : renderer(sdl) {}
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // The uploaded copy of texture, made or refreshed as needed; null when SDL refuses it.
  SDL_Texture* upload(const Texture& texture);
  // Frees uploads whose texture is gone.
  void dropGone();

  struct Upload {
    SDL_Texture* sdl = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
  };

  SDL_Renderer* renderer;
  int width = 0;
  int height = 0;
  std::unordered_map<ObjectId, Upload> uploads;
};

}  // namespace engine
