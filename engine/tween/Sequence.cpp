/*
 * Builds a sequence's timeline by adding items with a start time to its node and stretching the
 * node's duration to cover them. Calls go through SequenceBuilder, which refuses a sequence that
 * has already started; a refused call leaves the timeline alone and still returns the sequence for
 * chaining. Placement relies on two running values: the duration, as the current end, and
 * lastPlaced, the time join() reuses.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/services/Log.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// Shared by every way of placing: the sequence must not have started; the tween must be
// fresh and free.
struct SequenceBuilder {
  static TweenEngine::Node* open(TweenId id, const char* what) {
    TweenEngine* engine = TweenEngine::current();
    auto* s = engine ? engine->findFree(id, what) : nullptr;
    if (s && s->started) {
      engine->warn(std::string("[Sequence::") + what + "] ignored: the sequence already started");
      return nullptr;
    }
    return s;
  }

  static void place(TweenId sequence, Tween tween, double at, const char* what) {
    auto* s = open(sequence, what);
    if (!s) return;
    TweenEngine& engine = *TweenEngine::current();
    auto* child = engine.find(tween.id());
    // Checked before anything changes, so a refused tween keeps its delay and loops.
    if (!child || child == s || child->nested || child->started) {
      Log::error(std::string("[Sequence::") + what + "] a tween joins one sequence, before it starts");
      return;
    }
    // The sequence's duration has to cover the child, which endless loops would make unbounded.
    if (child->loops < 0) {
      engine.warn(std::string("[Sequence::") + what + "] endless loops inside a sequence play once");
      child->loops = 1;
    }
    child->nested = true;
    // The delay moves into the start time and is then cleared, so it does not count twice. Placed
    // at 2 with a delay of 0.5, the child starts at 2.5, but lastPlaced becomes 2, so a joined
    // tween does not inherit the delay.
    const double start = std::max(at, 0.0) + child->delay;
    child->delay = 0;
    child->delayLeft = 0;
    s->items.push_back({start, tween.id(), {}, false});
    s->lastPlaced = at;
    s->duration = float(std::max(double(s->duration), start + child->total()));
  }
};

Sequence& Sequence::append(Tween tween) {
  auto* s = SequenceBuilder::open(id(), "append");
  if (s) SequenceBuilder::place(id(), tween, s->duration, "append");
  return *this;
}

Sequence& Sequence::join(Tween tween) {
  auto* s = SequenceBuilder::open(id(), "join");
  if (s) SequenceBuilder::place(id(), tween, s->lastPlaced, "join");
  return *this;
}

Sequence& Sequence::insert(float atTime, Tween tween) {
  SequenceBuilder::place(id(), tween, atTime, "insert");
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  // Only the end moves; join() still lines up with the last placed tween.
  if (auto* s = SequenceBuilder::open(id(), "appendInterval")) s->duration += std::max(seconds, 0.f);
  return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
  if (auto* s = SequenceBuilder::open(id(), "prependInterval")) {
    seconds = std::max(seconds, 0.f);
    for (auto& item : s->items) item.start += seconds;
    // Shifted along with the items, or a later join() would land too early.
    s->lastPlaced += seconds;
    s->duration += seconds;
  }
  return *this;
}

Sequence& Sequence::appendCallback(Callback callback) {
  if (auto* s = SequenceBuilder::open(id(), "appendCallback")) insertCallback(s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::insertCallback(float atTime, Callback callback) {
  if (auto* s = SequenceBuilder::open(id(), "insertCallback")) {
    // lastPlaced is not touched, so a join() after a callback lines up with the tween placed
    // before it.
    s->items.push_back({std::max(double(atTime), 0.0), {}, std::move(callback), false});
    s->duration = std::max(s->duration, atTime);
  }
  return *this;
}

}  // namespace engine
