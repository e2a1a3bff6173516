/*
 * Turns the scene into pixels through SDL. render() gathers cameras, drawables and light once,
 * fills target textures through renderOffscreen, then passes the remaining cameras to drawFrame,
 * which prepares the frame in beginDrawing, calls drawCamera for them, runs the overlay passes and
 * presents when windowed. These steps share SDL's current render target and the backend's width
 * and height, which have to change together. The backend's size also records how large the last
 * frame was, which beginDrawing and readPixels rely on.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/platform/Letterbox.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// The usual default sun: down and across the scene, from behind the camera's left shoulder.
const Quaternion kDefaultSun = Quaternion::euler(50.f, -30.f, 0.f);

// Tests the mask bit numbered by the object's layer: a mask of 5 (binary 101) sees layers 0 and 2
// but not 1. The layer must lie in 0..31 for the shift to be defined.
bool sees(const Camera& camera, const GameObject& object) {
  return (unsigned(camera.cullingMask) >> unsigned(object.layer())) & 1u;
}

// The bars' colour as SDL draws it and the read-back pixels hold it.
constexpr SDL_Color kBar{Uint8(Renderer::kBarColor.r * 255.f), Uint8(Renderer::kBarColor.g * 255.f),
                         Uint8(Renderer::kBarColor.b * 255.f), Uint8(Renderer::kBarColor.a * 255.f)};

}  // namespace

// Takes ownership of both pointers. A null surface means windowed, and output then goes unused
// because outputSize() asks SDL instead.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, std::optional<ScreenSize> widest, ScreenSize output)
    : _renderer(renderer),
      _surface(surface),
      _widest(widest),
      _headlessOutput(output),
      _context(std::make_unique<RenderContext>(std::make_unique<RenderContext::Backend>(renderer))) {
  _defaultLight.direction = kDefaultSun * Vector3::forward();
  _context->backend().frameSurface = surface;
  // This mode governs SDL's own fills and lines; textures carry a separate blend mode.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// The order matters: the context and the frame texture go while the SDL renderer still exists,
// since destroying the renderer frees its textures too. The surface goes last because the software
// renderer draws into it without owning it.
Renderer::~Renderer() {
  _context.reset();
  if (_frame) SDL_DestroyTexture(_frame);
  SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
}

std::unique_ptr<Renderer> Renderer::createHeadless(ScreenSize size, std::optional<ScreenSize> widest) {
  // The surface holds the frame alone; the bars are added when the pixels are read.
  const ScreenRect area = widest ? Letterbox::area(size, *widest) : ScreenRect{0, 0, size.width, size.height};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, area.width, area.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::error(std::string("Renderer: cannot make the off-screen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::error(std::string("Renderer: cannot make the software renderer: ") + SDL_GetError());
    // No Renderer owns the surface yet, so it is freed by hand here.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(renderer, surface, widest, size));
}

std::unique_ptr<Renderer> Renderer::create(Window& window, std::optional<ScreenSize> widest) {
  SDL_Window* sdlWindow = window.sdlWindow();
  if (!sdlWindow) return createHeadless(window.size(), widest);
  // The target texture flag is needed because the frame and the off-screen cameras are drawn into
  // textures. Index -1 takes the first driver that supports the flags.
  SDL_Renderer* renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    Log::warning(std::string("Renderer: no GPU renderer (") + SDL_GetError() + "), drawing in software");
    renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer) {
    Log::error(std::string("Renderer: cannot make a renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr, widest, {}));
}

ScreenSize Renderer::outputSize() const {
  // The surface is only as large as the frame, so the full size with bars comes from the stored
  // value.
  if (_surface) return _headlessOutput;
  ScreenSize output;
  // SDL reports the size of a render target while one is set, so the target has to be back at the
  // window before this is asked.
  SDL_GetRendererOutputSize(_renderer, &output.width, &output.height);
  return output;
}

// With a widest shape of 1:1, a 2000x1000 output gives a 1000x1000 area at x = 500.
ScreenRect Renderer::frameArea() const {
  const ScreenSize output = outputSize();
  return _widest ? Letterbox::area(output, *_widest) : ScreenRect{0, 0, output.width, output.height};
}

ScreenSize Renderer::size() const {
  const ScreenRect area = frameArea();
  return {area.width, area.height};
}

int Renderer::addOverlayPass(OverlayPass pass, int order) {
  int handle = _nextHandle++;
  // upper_bound lands after equal orders: adding order 0 to passes of orders 0, 0, 5 inserts at
  // index 2.
  auto at = std::upper_bound(_passes.begin(), _passes.end(), order,
                             [](int o, const Pass& p) { return o < p.order; });
  _passes.insert(at, Pass{handle, order, std::move(pass)});
  return handle;
}

// An unknown handle changes nothing. A pass must not call this while it runs, as drawFrame is then
// looping over the same vector.
void Renderer::removeOverlayPass(int handle) {
  std::erase_if(_passes, [&](const Pass& p) { return p.handle == handle; });
}

void Renderer::beginDrawing() {
  RenderContext::Backend& backend = _context->backend();
  int width = 0;
  int height = 0;
  if (_surface) {
    width = _surface->w;
    height = _surface->h;
  } else {
    SDL_SetRenderTarget(_renderer, nullptr);
    const ScreenRect area = frameArea();
    width = area.width;
    height = area.height;
    // The frame texture is kept between frames and remade only when the size changes. If making it
    // failed, _frame stays null and the next frame tries again.
    if (!_frame || width != backend.width || height != backend.height) {
      if (_frame) SDL_DestroyTexture(_frame);
      _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
      if (!_frame) Log::error(std::string("Renderer: cannot make the frame texture: ") + SDL_GetError());
    }
    SDL_SetRenderTarget(_renderer, _frame);
  }
  backend.width = width;
  backend.height = height;
  _context->setClipRect(std::nullopt);
}

// The first enabled Light found wins and any others are ignored; without one the default light is
// returned unchanged.
LightSetup Renderer::sceneLight() const {
  LightSetup light = _defaultLight;
  for (Light* sun : SceneRuntime::current().findObjectsOfType<Light>()) {
    if (!sun->enabled()) continue;
    light.direction = sun->transform().forward();
    light.color = sun->color;
    light.intensity = sun->intensity;
    break;
  }
  return light;
}

// Holds plain pointers to scene objects, so a view must be used up before any of them can be
// destroyed.
Renderer::SceneView Renderer::gatherScene() const {
  return {SceneRuntime::current().findObjectsOfType<Drawable>(), sceneLight()};
}

// Measures the context as it stands, so the caller must have set the target and backend size
// first. Drawables only collect into the list; the drawing happens afterwards in one go.
void Renderer::drawCamera(const Camera& camera, float aspect, const SceneView& scene) {
  if (!camera.overlay) _context->clear(camera.backgroundColor);
  Vector2 pixels{float(_context->width()), float(_context->height())};
  DrawList list(camera, pixels, aspect, scene.light, _context->textures());
  for (Drawable* drawable : scene.drawables)
    if (drawable->enabled() && sees(camera, drawable->gameObject())) drawable->collect(list);
  list.draw(*_context);
}

std::vector<std::uint8_t> Renderer::renderOffscreen(const Camera& camera, ScreenSize size, float aspect,
                                                    const SceneView& scene) {
  if (size.width <= 0 || size.height <= 0) {
    Log::error("Renderer: cannot render a camera into " + std::to_string(size.width) + "x" +
               std::to_string(size.height) + " pixels");
    return {};
  }
  SDL_Texture* target =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
  if (!target) {
    Log::error(std::string("Renderer: cannot make an off-screen target: ") + SDL_GetError());
    return {};
  }
  RenderContext::Backend& backend = _context->backend();
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  const int previousWidth = backend.width;
  const int previousHeight = backend.height;
  SDL_SetRenderTarget(_renderer, target);
  backend.width = size.width;
  backend.height = size.height;
  _context->setClipRect(std::nullopt);
  // An overlay camera keeps what is under it; alone, that is nothing.
  _context->clear({0.f, 0.f, 0.f, 0.f});
  drawCamera(camera, aspect, scene);

  // Four bytes a pixel, rows packed without padding: 64x32 gives 8192 bytes at a pitch of 256.
  std::vector<std::uint8_t> pixels(std::size_t(size.width) * std::size_t(size.height) * 4);
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.width * 4) != 0) {
    Log::error(std::string("Renderer: cannot read an off-screen target: ") + SDL_GetError());
    // An empty result tells render() to leave the camera's texture as it was.
    pixels.clear();
  }
  // The old size must return with the old target: beginDrawing compares against it to decide
  // whether to remake the frame, and readPixels sizes its buffer from it.
  SDL_SetRenderTarget(_renderer, previous);
  backend.width = previousWidth;
  backend.height = previousHeight;
  SDL_DestroyTexture(target);
  return pixels;
}

std::vector<std::uint8_t> Renderer::renderCamera(const Camera& camera, ScreenSize size, std::optional<float> aspect) {
  // The guard avoids dividing by a zero height; renderOffscreen then rejects such a size.
  float ratio = size.height > 0 ? float(size.width) / float(size.height) : 1.f;
  return renderOffscreen(camera, size, aspect.value_or(ratio), gatherScene());
}

std::vector<Camera*> Renderer::camerasByDepth() const {
  std::vector<Camera*> cameras = SceneRuntime::current().findObjectsOfType<Camera>();
  std::erase_if(cameras, [](const Camera* c) { return !c->enabled(); });
  // The stable sort keeps cameras of equal depth in the order they were found, so their layering
  // does not flicker between sorts.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

std::vector<Camera*> Renderer::frameCameras(std::vector<Camera*> cameras) {
  std::erase_if(cameras, [](const Camera* c) { return c->targetTexture != nullptr; });
  return cameras;
}

void Renderer::render() {
  std::vector<Camera*> cameras = camerasByDepth();
  SceneView scene = gatherScene();
  // Targets are filled before the frame is drawn, so materials and sprites in the frame show this
  // frame's pictures.
  for (Camera* camera : cameras) {
    RenderTexture* target = camera->targetTexture.get();
    if (!target) continue;
    std::vector<std::uint8_t> pixels =
        renderOffscreen(*camera, {target->width(), target->height()}, camera->aspect(), scene);
    if (!pixels.empty()) target->setPixels(target->width(), target->height(), pixels);
  }
  // Skipping also leaves out the overlay passes. The flag lets readPixels() draw the frame later.
  if (headless() && !_frameRequested) {
    _frameUndrawn = true;
    return;
  }
  // One request pays for one frame.
  _frameRequested = false;
  drawFrame(frameCameras(std::move(cameras)), scene);
}

void Renderer::drawFrame(const std::vector<Camera*>& cameras, const SceneView& scene) {
  _frameUndrawn = false;
  beginDrawing();
  // With no camera nothing else would clear, and the previous frame would show through.
  if (cameras.empty()) _context->clear(Color::black());
  for (Camera* camera : cameras) drawCamera(*camera, camera->aspect(), scene);

  for (const Pass& pass : _passes) pass.draw(*_context);
  _context->setClipRect(std::nullopt);
  _context->backend().dropGone();
  _context->backend().endFrame();

  if (!_surface) {
    // The window has to be the target before frameArea() asks for the output size, or SDL would
    // give the frame texture's.
    SDL_SetRenderTarget(_renderer, nullptr);
    const ScreenRect area = frameArea();
    const SDL_Rect to{area.x, area.y, area.width, area.height};
    SDL_SetRenderDrawColor(_renderer, kBar.r, kBar.g, kBar.b, kBar.a);
    // Clears the whole window to the bar colour; the frame copied on top leaves only the bars
    // showing.
    SDL_RenderClear(_renderer);
    if (_frame) SDL_RenderCopy(_renderer, _frame, nullptr, &to);
    SDL_RenderPresent(_renderer);
  }
}

std::vector<std::uint8_t> Renderer::readPixels() {
  if (_frameUndrawn) drawFrame(frameCameras(camerasByDepth()), gatherScene());
  int width = _context->width();
  int height = _context->height();
  std::vector<std::uint8_t> frame(std::size_t(width) * std::size_t(height) * 4);
  // Empty when no frame has been drawn yet, as the context then has no size.
  if (frame.empty()) return frame;
  if (_frame) SDL_SetRenderTarget(_renderer, _frame);
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.data(), width * 4) != 0)
    Log::error(std::string("Renderer: cannot read the frame: ") + SDL_GetError());
  // Must come before outputSize(), which would otherwise measure the frame texture.
  if (_frame) SDL_SetRenderTarget(_renderer, nullptr);
  const ScreenSize output = outputSize();
  const ScreenRect area = frameArea();
  if (output.width == width && output.height == height) return frame;

  // The frame set into its bars, as the output shows it.
  const std::uint8_t bar[4] = {kBar.r, kBar.g, kBar.b, kBar.a};
  std::vector<std::uint8_t> pixels(std::size_t(output.width) * std::size_t(output.height) * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) std::copy(bar, bar + 4, pixels.begin() + std::ptrdiff_t(i));
  // The window may have changed size since the frame was drawn, so the copy is cut to what fits
  // the present output.
  const int rows = std::min(height, output.height - area.y);
  const int columns = std::min(width, output.width - area.x);
  // With a 1000x1000 frame at x = 500 in a 2000x1000 output, row 2 goes from byte 8000 of the
  // frame to byte (2 * 2000 + 500) * 4 = 18000.
  for (int y = 0; y < rows; ++y)
    std::copy_n(frame.begin() + std::ptrdiff_t(y) * width * 4, columns * 4,
                pixels.begin() + (std::ptrdiff_t(area.y + y) * output.width + area.x) * 4);
  return pixels;
}

bool Renderer::saveScreenshot(const std::filesystem::path& file) {
  // Zero width means nothing was drawn, but a skipped headless frame passes because readPixels()
  // draws it first.
  if (_context->width() == 0 && !_frameUndrawn) {
    Log::error("Renderer: no frame rendered yet, no screenshot written");
    return false;
  }
  std::vector<std::uint8_t> pixels = readPixels();
  const ScreenSize output = outputSize();
  return writePng(file, output.width, output.height, pixels);
}

}  // namespace engine
