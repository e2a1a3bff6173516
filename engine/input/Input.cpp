/*
 * Turns queued raw events into the state the game reads for one frame. beginFrame clears the
 * previous frame's changes, then hands events to apply in arrival order until one returns false.
 * That event and everything behind it stay queued, so the order holds even between unrelated keys
 * and fingers. Once the queue stops, settle works out each touch's movement from its position at
 * the start of the frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {

bool validButton(int button) { return button >= 0 && button < Input::kMouseButtons; }

bool gone(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// Began keeps a zero delta; a touch that stayed put this frame reads Stationary, else Moved.
void settle(Touch& touch, Vector2 framePosition) {
  touch.deltaPosition = touch.phase == TouchPhase::Began ? Vector2::zero() : touch.position - framePosition;
  if (touch.phase == TouchPhase::Stationary && touch.position != framePosition) touch.phase = TouchPhase::Moved;
}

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
  // A finished touch stayed readable for the whole previous frame and is dropped only now.
  if (_touch && gone(*_touch)) _touch.reset();
  if (_touch) {
    // Provisional: settle changes it to Moved if the events of this frame leave the touch
    // somewhere else.
    _touch->phase = TouchPhase::Stationary;
    _touchFramePosition = _touch->position;
  }
  std::erase_if(_fingers, [](const Finger& f) { return gone(f.touch); });
  for (Finger& f : _fingers) {
    f.touch.phase = TouchPhase::Stationary;
    f.framePosition = f.touch.position;
    f.changed = false;
  }

  while (!_pending.empty() && apply(_pending.front())) _pending.pop_front();

  if (_touch) settle(*_touch, _touchFramePosition);
  for (Finger& f : _fingers) settle(f.touch, f.framePosition);
}

bool Input::applyFinger(const InputEvent& event) {
  // Ended and canceled fingers stay in the list until the next beginFrame, so the search has to
  // pass over them.
  auto live = std::find_if(_fingers.begin(), _fingers.end(),
                           [&](const Finger& f) { return f.platformId == event.finger && !gone(f.touch); });
  const Vector2 at = flip(event.position);
  switch (event.type) {
    case InputEvent::Type::FingerDown: {
      if (live != _fingers.end()) return true;  // already down: a stray repeat
      const bool liftedThisFrame = std::any_of(_fingers.begin(), _fingers.end(),
                                               [&](const Finger& f) { return f.platformId == event.finger; });
      // The platform may reuse an id at once. Waiting a frame lets the game see the old touch end
      // before the new one begins.
      if (liftedThisFrame) return false;
      // Takes the lowest free id: with 1 and 3 in use the new finger gets 2. Fingers that ended
      // this frame still occupy theirs.
      int id = 1;
      while (std::any_of(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.touch.fingerId == id; })) ++id;
      _fingers.push_back({event.finger, Touch{id, at, {}, TouchPhase::Began}, at, true});
      return true;
    }
    case InputEvent::Type::FingerUp:
      if (live == _fingers.end()) return true;
      // The finger went down in this same frame, so its lift waits and the Began phase is seen
      // first.
      if (live->changed) return false;
      live->touch.position = at;
      live->touch.phase = TouchPhase::Ended;
      live->changed = true;
      return true;
    default:
      // Several moves in one frame simply overwrite each other, and settle's delta covers them
      // all.
      if (live != _fingers.end()) live->touch.position = at;
      return true;
  }
}

// Indexes without a check, so callers must have validated the button.
bool Input::changedThisFrame(int button) const { return _buttonsDown[button] || _buttonsUp[button]; }

void Input::pressButton(int button, bool down) {
  if (_buttons[button] == down) return;  // repeated or stray event: nothing changes
  _buttons[button] = down;
  (down ? _buttonsDown : _buttonsUp)[button] = true;
  if (button != 0) return;
  if (down) {
    // The left button doubles as touch 0. The touch starts at _mousePosition, which apply must
    // have updated before calling here.
    _touch = Touch{0, _mousePosition, {}, TouchPhase::Began};
    _touchFramePosition = _mousePosition;
  } else if (_touch) {
    _touch->phase = TouchPhase::Ended;
  }
}

// True means the event is used up, including when it is ignored. False means it must wait for the
// next frame, and then nothing may have been changed yet.
bool Input::apply(const InputEvent& event) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::MouseMove:
    case Type::MouseDown:
    case Type::MouseUp: {
      const bool isPress = event.type != Type::MouseMove && validButton(event.button);
      const bool down = event.type == Type::MouseDown;
      // With a press and a release queued together, the press is applied and the release stops
      // here until the next frame. Repeats of the current state do not wait.
      if (isPress && _buttons[event.button] != down && changedThisFrame(event.button)) return false;
      _mousePosition = flip(event.position);
      // Done before the button changes, so a release moves the touch to its final point. Later
      // mouse moves leave the ended touch alone.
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
    case Type::FingerDown:
    case Type::FingerUp:
    case Type::FingerMove:
      return applyFinger(event);
    case Type::FocusLost: {
      // Losing focus releases everything at once, so it waits if a held button, key or finger
      // already changed this frame. A key pressed just before the loss reads as down in this frame
      // and up in the next.
      bool blocked = false;
      for (int b = 0; b < kMouseButtons; ++b) blocked |= _buttons[b] && changedThisFrame(b);
      blocked |= (_keys & (_keysDown | _keysUp)).any();
      for (const Finger& f : _fingers) blocked |= f.changed && !gone(f.touch);
      if (blocked) return false;
      for (int b = 0; b < kMouseButtons; ++b) {
        if (_buttons[b]) {
          _buttons[b] = false;
          _buttonsUp[b] = true;
        }
      }
      // The held keys must be copied into the released set before they are cleared.
      _keysUp |= _keys;
      _keys.reset();
      if (_touch) _touch->phase = TouchPhase::Canceled;
      for (Finger& f : _fingers) {
        if (!gone(f.touch)) f.touch.phase = TouchPhase::Canceled;
      }
      return true;
    }
  }
  return true;
}

Touch Input::getTouch(int index) const {
  if (index < 0 || index >= touchCount()) return {};
  if (_touch) {
    if (index == 0) return *_touch;
    // Touch 0 takes the first place, so with it present index 2 is _fingers[1]; without it, index
    // 0 is _fingers[0].
    --index;
  }
  return _fingers[static_cast<std::size_t>(index)].touch;
}

// The range check comes first, so an unknown button reads as false and never indexes the array.
bool Input::getMouseButton(int button) const { return validButton(button) && _buttons[button]; }
bool Input::getMouseButtonDown(int button) const { return validButton(button) && _buttonsDown[button]; }
bool Input::getMouseButtonUp(int button) const { return validButton(button) && _buttonsUp[button]; }

}  // namespace engine
