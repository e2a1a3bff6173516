/*
 * Sizes one piece of a bar and switches its inner image to match its state.
 */
#include "game/ui/StageBarPiece.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VornCore {

// Until this has run, initialize cannot apply a size and both size getters return a default
// vector.
void StageBarPiece::awake() { _rectTransform = dynamic_cast<engine::RectTransform*>(&transform()); }

void StageBarPiece::initialize(engine::Vector2 size) {
  setState(State::Incomplete);
  if (engine::RectTransform* rect = _rectTransform.get()) rect->setSizeDelta(size);
}

void StageBarPiece::setState(State state) {
  // Stored before the image is checked, so state() is right even when no image is linked.
  _state = state;
  if (engine::Image* inner = _inner.get()) {
    inner->gameObject().setActive(state == State::Complete);
  } else {
    engine::Log::error("[StageBarPiece] '" + gameObject().name() + "' has no inner image (_inner) linked");
  }
}

engine::Vector2 StageBarPiece::size() const {
  const engine::RectTransform* rect = _rectTransform.get();
  return rect ? rect->rect().size() : engine::Vector2();
}

// Reads back the value that initialize sets, whereas size() measures the resulting rectangle.
engine::Vector2 StageBarPiece::sizeData() const {
  const engine::RectTransform* rect = _rectTransform.get();
  return rect ? rect->sizeDelta() : engine::Vector2();
}

void StageBarPiece::serialize(engine::Archive& ar) {
  ar("_state", _state);
  ar("_inner", _inner);
}

}  // namespace VornCore
