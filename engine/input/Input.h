#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

// Touches, mouse and keyboard as the game reads them during one frame. The platform queues raw
// events; beginFrame() turns them into this frame's state, so tests drive it without a window.
//
// The left mouse button is touch 0. Further fingers of a touch screen follow it in the order
// they went down, with finger ids from 1 (the lowest one free). Each frame shows at most one
// change per button, key or finger: a press and a release that arrive together give a Began
// frame and then an Ended frame (the rest of the queue waits a frame). After Ended or Canceled a
// touch is gone the next frame. Losing focus cancels every touch and releases every held button
// and key.
//
// Game code reads the bound instance through Input::current(); the application binds the one it
// feeds (ScopedBinding<Input>). Unbound, current() is an idle instance that reports no input.
class Input {
 public:
  static constexpr int kMouseButtons = 3;

  Input() = default;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  static const Input& current();

  // Window height in pixels, used to flip y. Set it when the window changes size.
  void setScreenHeight(float height) { _screenHeight = height; }
  void queue(const InputEvent& event) { _pending.push_back(event); }
  void queue(std::span<const InputEvent> events) { _pending.insert(_pending.end(), events.begin(), events.end()); }
  void beginFrame();

  int touchCount() const { return (_touch ? 1 : 0) + static_cast<int>(_fingers.size()); }
  // The touch at index, below touchCount(); a Canceled default record for any other index.
  Touch getTouch(int index) const;

  Vector2 mousePosition() const { return _mousePosition; }
  // Where the player points: touch 0 while there is one, else the mouse.
  Vector2 pointerPosition() const { return touchCount() > 0 ? getTouch(0).position : _mousePosition; }
  Vector2 mouseScrollDelta() const { return _scroll; }
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  bool getMouseButtonUp(int button) const;

  bool getKey(Key key) const { return _keys.test(index(key)); }
  bool getKeyDown(Key key) const { return _keysDown.test(index(key)); }
  bool getKeyUp(Key key) const { return _keysUp.test(index(key)); }

 private:
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

  // Applies one event unless it would change a button or key a second time this frame.
  bool apply(const InputEvent& event);
  void pressButton(int button, bool down);
  bool applyFinger(const InputEvent& event);
  bool changedThisFrame(int button) const;
  Vector2 flip(Vector2 windowPosition) const { return {windowPosition.x, _screenHeight - windowPosition.y}; }

  float _screenHeight = 0.f;
  std::deque<InputEvent> _pending;

  // A finger beyond touch 0, by the platform's id.
  struct Finger {
    long long platformId = 0;
    Touch touch;
    Vector2 framePosition;  // where it was when this frame began
    bool changed = false;   // went down or up this frame
  };

  std::optional<Touch> _touch;
  Vector2 _touchFramePosition;  // where touch 0 was when this frame began
  std::vector<Finger> _fingers;
  Vector2 _mousePosition;
  Vector2 _scroll;

  std::array<bool, kMouseButtons> _buttons{};
  std::array<bool, kMouseButtons> _buttonsDown{};
  std::array<bool, kMouseButtons> _buttonsUp{};
  std::bitset<kKeys> _keys, _keysDown, _keysUp;
};

}  // namespace engine
