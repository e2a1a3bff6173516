#pragma once

// Draws each frame: every enabled camera by depth (a non-overlay camera clears with its
// background colour first, an overlay camera draws over what is there), then the overlay passes
// (the UI) in order. SDL's renderer with GPU acceleration over a window; SDL's software renderer
// on an off-screen surface when headless, so a run can save what it drew as a PNG.
//
// Headless, nobody sees a frame, so one is drawn only when something asks for it: requestFrame()
// has the next render() draw, and readPixels() or saveScreenshot() first draw the scene as it
// stands when the last frame went undrawn. Cameras with a target texture draw every frame all
// the same (their texture is what asks).
//
// Projection uses each camera's viewport points scaled to the frame size; the app keeps
// engine::Screen at the same size, as it does for the window.
//
// A renderer made with a widest frame shape letterboxes an output wider than that shape: the
// frame is a centred column of the output's full height (Letterbox::area) and the bars beside it
// stay kBarColor. Screenshots and read-back pixels are the whole output, bars included.
//
// A camera with a target texture is drawn first, alone, into an off-screen target of the
// texture's size, read back into the texture, and left out of the frame. renderCamera does the
// same on demand for any camera and size. Both go through the one per-camera drawing step the
// frame uses. (Reading back costs a GPU round trip per targeted camera and frame; the game
// only uses targets for snapshots.)

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/SceneRuntime.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Camera;
class Drawable;
class TextureCache;

class Renderer : public RuntimeSystem {
 public:
  static constexpr ScreenSize kDefaultHeadlessSize{1080, 1920};
  static constexpr Color kBarColor{0.f, 0.f, 0.f, 1.f};
  using OverlayPass = std::function<void(RenderContext&)>;

  // Over the window's surface, GPU-backed where possible, else SDL's software renderer. A headless
  // window (no SDL window) gets a headless renderer of the window's size. Null, logged, on failure.
  // widest: the widest frame shape, if any (see above).
  static std::unique_ptr<Renderer> create(Window& window, std::optional<ScreenSize> widest = std::nullopt);
  // Off-screen, software, with an output of size. Null, logged, when SDL cannot make the surface
  // or renderer.
  static std::unique_ptr<Renderer> createHeadless(ScreenSize size = kDefaultHeadlessSize,
                                                  std::optional<ScreenSize> widest = std::nullopt);
  // A renderer binds itself as current when made (the newest alive wins) and unbinds when
  // destroyed; framework code reaches it here. Null when none is alive.
  static Renderer* current() { return ScopedBinding<Renderer>::current(); }
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void render() override;
  // Headless: the next render() draws its frame (windowed renderers draw every frame anyway).
  void requestFrame() { _frameRequested = true; }

  // Frame size in pixels.
  ScreenSize size() const;
  // Where the frame lies in the output (window pixels, y down); all of it unless letterboxed.
  ScreenRect frameArea() const;
  bool headless() const { return _surface != nullptr; }
  // For the debug GUI inside engine/, which draws with the same SDL renderer.
  SDL_Renderer* sdlRenderer() const { return _renderer; }

  // Content pictures for materials and sprites that name a texture path.
  void setTextures(TextureCache* textures) { _context->setTextures(textures); }
  TextureCache* textures() const { return _context->textures(); }
  // Lights the scene when it holds no enabled Light (its direction is replaced by the Light's).
  LightSetup& defaultLight() { return _defaultLight; }

  // Passes run after the world every frame, lower order first (equal orders in adding order).
  // Returns a handle for removeOverlayPass.
  int addOverlayPass(OverlayPass pass, int order = 0);
  void removeOverlayPass(int handle);

  // The scene as camera sees it, drawn alone into an off-screen target of size pixels at aspect
  // (width / height; the target's own by default) without touching the frame or the camera.
  // RGBA bytes, top row first; empty, logged, when size is empty or SDL cannot make the target.
  std::vector<std::uint8_t> renderCamera(const Camera& camera, ScreenSize size,
                                         std::optional<float> aspect = std::nullopt);

  // The last rendered frame as RGBA bytes, top row first (width * height * 4).
  std::vector<std::uint8_t> readPixels();
  // Writes the last rendered frame as a PNG (for --screenshot); false, logged, on failure.
  bool saveScreenshot(const std::filesystem::path& file);

 private:
  struct Pass {
    int handle;
    int order;
    OverlayPass draw;
  };

  Renderer(SDL_Renderer* renderer, SDL_Surface* surface, std::optional<ScreenSize> widest, ScreenSize output);
  ScreenSize outputSize() const;
  // Sizes the frame to the output and points drawing at it.
  void beginDrawing();
  LightSetup sceneLight() const;
  // What every camera of one frame draws from.
  struct SceneView {
    std::vector<Drawable*> drawables;
    LightSetup light;
  };
  SceneView gatherScene() const;
  // One camera over the current target: clears with its background unless it is an overlay.
  void drawCamera(const Camera& camera, float aspect, const SceneView& scene);
  // Enabled cameras by depth, and those of them that draw into the frame.
  std::vector<Camera*> camerasByDepth() const;
  static std::vector<Camera*> frameCameras(std::vector<Camera*> cameras);
  // The frame: its cameras, then the overlay passes; presented when windowed.
  void drawFrame(const std::vector<Camera*>& cameras, const SceneView& scene);
  // drawCamera into a fresh off-screen target, read back; the previous target is restored.
  std::vector<std::uint8_t> renderOffscreen(const Camera& camera, ScreenSize size, float aspect,
                                            const SceneView& scene);

  SDL_Renderer* _renderer;
  SDL_Surface* _surface;         // headless frame
  std::optional<ScreenSize> _widest;
  ScreenSize _headlessOutput;    // the frame plus its bars, when headless
  SDL_Texture* _frame = nullptr; // windowed frame, kept so it can be read back after present
  std::unique_ptr<RenderContext> _context;
  LightSetup _defaultLight;
  std::vector<Pass> _passes;
  int _nextHandle = 1;
  bool _frameRequested = false;
  bool _frameUndrawn = false;  // headless: the last render() skipped its frame
  ScopedBinding<Renderer> _binding{this};
};

}  // namespace engine
