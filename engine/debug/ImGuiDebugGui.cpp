/*
 * Runs Dear ImGui as two overlay passes of the renderer: one begins the GUI frame, the other draws
 * the console, the panels and the queued textures, then renders the result. Window events reach it
 * through a hook that reports which ones the GUI claims. The _inFrame flag ties the passes
 * together, so drawing without a begun frame does nothing. Without a window it skips the SDL
 * platform layer and supplies its own time step.
 */
#include "engine/debug/ImGuiDebugGui.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cfloat>
#include <string_view>

#include "engine/platform/Window.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr float kFallbackDelta = 1.f / 60.f;

// Dear ImGui keeps its context in a process-wide pointer; each entry point makes ours current.
class ContextScope {
 public:
  // Remembers the context that was current and puts it back on exit, so scopes can nest.
  explicit ContextScope(ImGuiContext* context) : _previous(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(context);
  }
  ~ContextScope() { ImGui::SetCurrentContext(_previous); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* _previous;
};

ImU32 packed(Color c) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}); }

bool isBackquote(const SDL_Event& event) {
  return (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_BACKQUOTE;
}

}  // namespace

// Starts the platform layer before the renderer layer, and on failure undoes what had started
// before returning null. A null window is allowed.
std::unique_ptr<ImGuiDebugGui> ImGuiDebugGui::create(Renderer& renderer, Window* window) {
  if (!IMGUI_CHECKVERSION()) return nullptr;
  ImGuiContext* context = ImGui::CreateContext();
  ContextScope scope(context);
  ImGuiIO& io = ImGui::GetIO();
  // No imgui.ini or imgui_log.txt dropped in the working folder.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();

  SDL_Window* sdlWindow = window ? window->sdlWindow() : nullptr;
  if (sdlWindow && !ImGui_ImplSDL2_InitForSDLRenderer(sdlWindow)) {
    Log::error("[ImGuiDebugGui] Dear ImGui could not start on the window");
    ImGui::DestroyContext(context);
    return nullptr;
  }
  if (!ImGui_ImplSDLRenderer_Init(renderer.sdlRenderer())) {
    Log::error("[ImGuiDebugGui] Dear ImGui could not start on the renderer");
    if (sdlWindow) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context);
    return nullptr;
  }
  // The window is passed on only when it has an SDL window, so a non-null _window later means the
  // platform layer is running and must be shut down.
  return std::unique_ptr<ImGuiDebugGui>(new ImGuiDebugGui(context, renderer, sdlWindow ? window : nullptr));
}

ImGuiDebugGui::ImGuiDebugGui(ImGuiContext* context, Renderer& renderer, Window* window)
    : _context(context), _renderer(renderer), _window(window) {
  _beginPass = _renderer.addOverlayPass([this](RenderContext& c) { beginFrame(c); }, kBeginOrder);
  _drawPass = _renderer.addOverlayPass([this](RenderContext& c) { drawFrame(c); }, kDrawOrder);
  if (_window) _eventHook = _window->addEventHook([this](const SDL_Event& e) { return handleEvent(e); });
  // Dear ImGui's frames chain into each other (input, window state): over a headless renderer
  // the GUI asks for every one, each drawn frame for the next.
  _renderer.requestFrame();
}

// The hook and passes capture this, so they are removed before anything they use is torn down. A
// frame begun but not drawn is ended before the layers shut down.
ImGuiDebugGui::~ImGuiDebugGui() {
  if (_window) _window->removeEventHook(_eventHook);
  _renderer.removeOverlayPass(_beginPass);
  _renderer.removeOverlayPass(_drawPass);
  ContextScope scope(_context);
  if (_inFrame) ImGui::EndFrame();
  ImGui_ImplSDLRenderer_Shutdown();
  if (_window) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(_context);
}

// Only queues the box; drawFrame() paints it later. The separate flag tells a box asked for
// without a texture, drawn plain, from one whose texture has since gone.
void ImGuiDebugGui::drawTexture(const Rect& box, const Texture* texture, Color tint) {
  _textures.push_back({box, texture, texture != nullptr, tint});
}

int ImGuiDebugGui::addPanel(Panel panel) {
  _panels.emplace_back(_nextPanel, std::move(panel));
  return _nextPanel++;
}

void ImGuiDebugGui::removePanel(int handle) {
  std::erase_if(_panels, [&](const auto& entry) { return entry.first == handle; });
}

bool ImGuiDebugGui::handleEvent(const SDL_Event& event) {
  // The toggle key belongs to the GUI even while a text field has the keyboard, and its
  // character never lands in that field.
  if (isBackquote(event)) {
    // Key repeats are ignored, so holding the key toggles the console once.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) _console.toggle();
    return true;
  }
  if (event.type == SDL_TEXTINPUT && std::string_view(event.text.text) == "`") return true;

  ContextScope scope(_context);
  if (_window) ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  // True claims the event for the GUI. Releases fall to the default, so a key or button pressed
  // outside the GUI is still seen going up.
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

void ImGuiDebugGui::beginFrame(RenderContext& context) {
  ContextScope scope(_context);
  ImGui_ImplSDLRenderer_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  if (_window) {
    ImGui_ImplSDL2_NewFrame();
    // It draws into the frame, which a letterboxed window shows beside its bars.
    const ScreenRect area = _renderer.frameArea();
    // Shifts the mouse from window to frame coordinates: with the frame at x 100, a mouse at 150
    // becomes 50. Dear ImGui uses -FLT_MAX for no mouse position, which must stay unshifted.
    if (io.MousePos.x > -FLT_MAX) io.MousePos = {io.MousePos.x - float(area.x), io.MousePos.y - float(area.y)};
  } else {
    // Dear ImGui needs a time step above zero, so a frame with no elapsed time counts as 1/60 s.
    const float delta = Time::unscaledDeltaTime();
    io.DeltaTime = delta > 0.f ? delta : kFallbackDelta;
  }
  // Set after the platform layer's new frame, which writes the window's own size here.
  io.DisplaySize = {float(context.width()), float(context.height())};
  ImGui::NewFrame();
  _inFrame = true;
}

void ImGuiDebugGui::drawFrame(RenderContext& context) {
  if (!_inFrame) return;
  ContextScope scope(_context);
  _console.draw();
  for (const auto& [handle, panel] : _panels) panel();

  // The foreground list lies above all GUI windows, so queued boxes cover the console and panels.
  ImDrawList* front = ImGui::GetForegroundDrawList();
  for (const TextureDraw& draw : _textures) {
    const ImVec2 from{draw.box.x, draw.box.y};
    const ImVec2 to{draw.box.x + draw.box.width, draw.box.y + draw.box.height};
    if (!draw.textured) {
      front->AddRectFilled(from, to, packed(draw.tint));
      continue;
    }
    // A texture gone since the call draws nothing; the renderer's upload cache serves the rest.
    const Texture* texture = draw.texture.get();
    SDL_Texture* uploaded = texture ? context.backend().upload(*texture) : nullptr;
    if (uploaded) front->AddImage(uploaded, from, to, {0.f, 0.f}, {1.f, 1.f}, packed(draw.tint));
  }
  // Emptied each drawn frame, so a box must be queued again to stay visible.
  _textures.clear();

  // Render() also ends the frame, so the flag drops here and the destructor will not end it twice.
  // The draw data is valid only after this call.
  ImGui::Render();
  _inFrame = false;
  ImDrawData* data = ImGui::GetDrawData();
  _lastFrameVertices = data ? data->TotalVtxCount : 0;
  ImGui_ImplSDLRenderer_RenderDrawData(data);
  _renderer.requestFrame();
}

}  // namespace engine
