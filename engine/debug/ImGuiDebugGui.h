#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/debug/DebugGui.h"
#include "engine/debug/LogConsole.h"

struct ImGuiContext;
union SDL_Event;

namespace engine {

class RenderContext;
class Renderer;
class Window;

// The debug GUI over Dear ImGui, drawing with the renderer's own SDL renderer. One GUI frame per
// rendered frame: an overlay pass ahead of every other opens it, one after the UI builds the
// panels (the log console first), adds the textures drawTexture was given this frame (from any
// point of the frame) and draws it all on top.
//
// With a window it reads the window's raw events ahead of the game (the backquote key toggles
// the console) and keeps a mouse or key press the GUI wants from the game; releases always reach
// the game so nothing stays held. Without one (tests) it sizes itself to the frame.
//
// It binds itself as DebugGui::current() while alive. Only one at a time: Dear ImGui's back ends
// keep one state per process.
class ImGuiDebugGui : public DebugGui {
 public:
  static constexpr int kBeginOrder = std::numeric_limits<int>::min();
  static constexpr int kDrawOrder = 1000;
  using Panel = std::function<void()>;

  // Null, logged, when Dear ImGui cannot start on the renderer. The renderer and window must
  // outlive the GUI.
  static std::unique_ptr<ImGuiDebugGui> create(Renderer& renderer, Window* window);
  ~ImGuiDebugGui() override;
  ImGuiDebugGui(const ImGuiDebugGui&) = delete;
  ImGuiDebugGui& operator=(const ImGuiDebugGui&) = delete;

  void drawTexture(const Rect& box, const Texture* texture, Color tint) override;

  // Builders of Dear ImGui windows, called inside every GUI frame in adding order.
  int addPanel(Panel panel);
  void removePanel(int handle);

  LogConsole& console() { return _console; }
  LogConsole* logConsole() override { return &_console; }

  // One raw event, before the game sees it; true when the GUI keeps it from the game.
  bool handleEvent(const SDL_Event& event);

  // Vertices the last GUI frame drew: zero when nothing showed.
  int lastFrameVertices() const { return _lastFrameVertices; }

 private:
  struct TextureDraw {
    Rect box;
    Ref<const Texture> texture;
    bool textured = false;
    Color tint;
  };

  ImGuiDebugGui(ImGuiContext* context, Renderer& renderer, Window* window);
  void beginFrame(RenderContext& context);
  void drawFrame(RenderContext& context);

  ImGuiContext* _context;
  Renderer& _renderer;
  Window* _window;
  int _beginPass = 0;
  int _drawPass = 0;
  int _eventHook = 0;
  bool _inFrame = false;
  LogConsole _console;
  std::vector<std::pair<int, Panel>> _panels;
  int _nextPanel = 1;
  std::vector<TextureDraw> _textures;
  int _lastFrameVertices = 0;
  ScopedBinding<DebugGui> _binding{this};
};

}  // namespace engine
