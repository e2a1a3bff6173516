#include "engine/input/Input.h"

namespace engine {

namespace {

bool validButton(int button) { return button >= 0 && button < Input::kMouseButtons; }

}  // namespace

const Input& Input::current() {
  static const Input idle;
  const Input* bound = ScopedBinding<Input>::current();
  return bound ? *bound : idle;
}

void Input::beginFrame() {
  _buttonsDown = {};
  _buttonsUp = {};
  _keysDown.reset();
  _keysUp.reset();
  _scroll = {};
  if (_touch && (_touch->phase == TouchPhase::Ended || _touch->phase == TouchPhase::Canceled)) {
    _touch.reset();
  }
  if (_touch) {
    _touch->phase = TouchPhase::Stationary;
    _touchFramePosition = _touch->position;
  }

  while (!_pending.empty() && apply(_pending.front())) _pending.pop_front();

  if (_touch) {
    _touch->deltaPosition = _touch->phase == TouchPhase::Began
                                ? Vector2::zero()
                                : _touch->position - _touchFramePosition;
    if (_touch->phase == TouchPhase::Stationary && _touch->position != _touchFramePosition) {
      _touch->phase = TouchPhase::Moved;
    }
  }
}

bool Input::changedThisFrame(int button) const { return _buttonsDown[button] || _buttonsUp[button]; }

void Input::pressButton(int button, bool down) {
  if (_buttons[button] == down) return;  // repeated or stray event: nothing changes
  _buttons[button] = down;
  (down ? _buttonsDown : _buttonsUp)[button] = true;
  if (button != 0) return;
  if (down) {
    _touch = Touch{0, _mousePosition, {}, TouchPhase::Began};
    _touchFramePosition = _mousePosition;
  } else if (_touch) {
    _touch->phase = TouchPhase::Ended;
  }
}

bool Input::apply(const InputEvent& event) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::MouseMove:
    case Type::MouseDown:
    case Type::MouseUp: {
      const bool isPress = event.type != Type::MouseMove && validButton(event.button);
      const bool down = event.type == Type::MouseDown;
      if (isPress && _buttons[event.button] != down && changedThisFrame(event.button)) return false;
      _mousePosition = flip(event.position);
      if (_touch && _buttons[0]) _touch->position = _mousePosition;
      if (isPress) pressButton(event.button, down);
      return true;
    }
    case Type::MouseWheel:
      _scroll += event.wheel;
      return true;
    case Type::KeyDown:
    case Type::KeyUp: {
      const std::size_t k = index(event.key);
      if (event.key == Key::Unknown || k >= kKeys) return true;
      const bool down = event.type == Type::KeyDown;
      if (_keys.test(k) == down) return true;
      if (_keysDown.test(k) || _keysUp.test(k)) return false;
      _keys.set(k, down);
      (down ? _keysDown : _keysUp).set(k);
      return true;
    }
    case Type::FocusLost: {
      bool blocked = false;
      for (int b = 0; b < kMouseButtons; ++b) blocked |= _buttons[b] && changedThisFrame(b);
      blocked |= (_keys & (_keysDown | _keysUp)).any();
      if (blocked) return false;
      for (int b = 0; b < kMouseButtons; ++b) {
        if (_buttons[b]) {
          _buttons[b] = false;
          _buttonsUp[b] = true;
        }
      }
      _keysUp |= _keys;
      _keys.reset();
      if (_touch) _touch->phase = TouchPhase::Canceled;
      return true;
    }
  }
  return true;
}

Touch Input::getTouch(int index) const {
  if (index == 0 && _touch) return *_touch;
  return {};
}

bool Input::getMouseButton(int button) const { return validButton(button) && _buttons[button]; }
bool Input::getMouseButtonDown(int button) const { return validButton(button) && _buttonsDown[button]; }
bool Input::getMouseButtonUp(int button) const { return validButton(button) && _buttonsUp[button]; }

}  // namespace engine
