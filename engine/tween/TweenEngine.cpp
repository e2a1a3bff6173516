/*
 * Advances tweens and sequences and manages their slots. Each update takes a node through advance,
 * which uses up its delay, and goTo, which walks over loop ends and fires callbacks, to applyAt,
 * which writes the eased value or moves a sequence's items through goTo again. Callbacks can
 * change any node on the way, so kills, rewinds and forced completions raise the node's version,
 * and a goTo in progress stops when it sees that. Killed nodes keep their slot until collect runs
 * at the end of the outermost update.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenNode.h"

namespace engine {

TweenEngine::TweenEngine() = default;
TweenEngine::~TweenEngine() = default;

void TweenEngine::init(bool /*recycle*/, bool /*safeMode*/, TweenLogging logging) { _logging = logging; }

void TweenEngine::setCapacity(int tweens, int sequences) {
  // The capacities are warning thresholds, not limits. At least 1 is needed because create grows
  // them by doubling, and 0 would stay 0.
  _tweenCapacity = std::max(tweens, 1);
  _sequenceCapacity = std::max(sequences, 1);
  _nodes.reserve(std::size_t(_tweenCapacity + _sequenceCapacity));
  _active.reserve(std::size_t(_tweenCapacity + _sequenceCapacity));
}

void TweenEngine::warn(const std::string& text) const {
  if (_logging != TweenLogging::ErrorsOnly) Log::warning(text);
}

void TweenEngine::afterUpdate() { update(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenEngine::update(float deltaTime, float unscaledDeltaTime) {
  // Counts nested calls, so that an update started from a callback does not free nodes the outer
  // loop may still be using.
  ++_updating;
  // Only tweens that existed when the update began move in it.
  const std::size_t count = _active.size();
  for (std::size_t i = 0; i < count; ++i) {
    Node& n = *_nodes[_active[i]];
    // Nested tweens are moved by their sequence; advancing them here too would move them twice.
    if (n.killed || n.nested || n.paused || n.completed) continue;
    if (!targetsAlive(n)) {
      killSilently(n);
      continue;
    }
    advance(n, n.independent ? unscaledDeltaTime : deltaTime);
  }
  if (--_updating == 0) collect();
}

TweenId TweenEngine::create(std::unique_ptr<TweenTrack> track, float duration, bool sequence) {
  std::uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = std::uint32_t(_nodes.size());
    _nodes.push_back(std::make_unique<Node>());
  }
  Node& n = *_nodes[index];
  n.inUse = true;
  n.isSequence = sequence;
  n.duration = std::max(duration, 0.f);
  // A sequence ignores the default ease, which would bend the times at which its items play.
  n.ease = sequence ? Ease::Linear : _defaultEase;
  n.track = std::move(track);
  _active.push_back(index);

  int& live = sequence ? _liveSequences : _liveTweens;
  int& capacity = sequence ? _sequenceCapacity : _tweenCapacity;
  // With a capacity of 200, the 201st live tween logs once and raises the threshold to 400, so the
  // next warning comes at the 401st.
  if (++live > capacity) {
    warn("[TweenEngine] more than " + std::to_string(capacity) + (sequence ? " sequences" : " tweens") +
         " alive: growing to " + std::to_string(capacity * 2) + "; raise the capacity at start-up");
    capacity *= 2;
  }
  return {index, n.generation};
}

TweenEngine::Node* TweenEngine::find(TweenId id) const {
  if (id.generation == 0 || id.index >= _nodes.size()) return nullptr;
  Node* n = _nodes[id.index].get();
  // A killed node is hidden at once, though its slot is freed later; the generation test rejects
  // handles to an earlier user of the slot.
  return n->inUse && n->generation == id.generation && !n->killed ? n : nullptr;
}

TweenEngine::Node* TweenEngine::findFree(TweenId id, const char* what) const {
  Node* n = find(id);
  if (n && n->nested) {
    warn(std::string("[Tween::") + what + "] ignored: the tween belongs to a sequence");
    return nullptr;
  }
  return n;
}

bool TweenEngine::targetsAlive(const Node& n) const {
  return (!n.target.valid() || Object::alive(n.target)) && (!n.link.valid() || Object::alive(n.link));
}

void TweenEngine::fire(Node& n, const std::function<void()>& callback) {
  if (!callback || n.killed) return;
  // A copy, so a callback that replaces or frees its own slot keeps running safely.
  auto run = callback;
  run();
}

void TweenEngine::advance(Node& n, double delta) {
  if (n.delayLeft > 0) {
    n.delayLeft -= delta;
    if (n.delayLeft > 0) return;
    // Time left over from the delay goes into the tween: with 0.25 s of delay left and a 1 s step,
    // it moves 0.75 s.
    delta = -n.delayLeft;
    n.delayLeft = 0;
  }
  goTo(n, n.position + delta);
}

// Moves a node to an absolute position, clamped to its total. Standing still counts as forward, so
// a zero-length tween can start and complete. Backward moves fire onUpdate but neither
// onStepComplete nor onComplete.
void TweenEngine::goTo(Node& n, double position) {
  const int version = n.version;
  auto interrupted = [&] { return n.killed || n.version != version; };
  const double total = n.total();
  position = std::clamp(position, 0.0, total);
  const bool forward = position >= n.position;
  if (!n.started) {
    if (!forward) return;
    start(n);
    if (interrupted()) return;
  }
  if (forward) {
    // Lands on the end of each loop passed, so a long step skips no callback. With three 1 s
    // loops, going from 0.5 to 2.25 applies the ends of loops 0 and 1, then 0.25 s into loop 2.
    for (int loop = n.loopAt(n.position), last = n.loopAt(position); loop < last; ++loop) {
      applyAt(n, loop, n.duration);
      if (interrupted()) return;
      n.completedLoops = loop + 1;
      fire(n, n.onStepComplete);
      if (interrupted()) return;
      // The next loop plays from the front again, so the items must go back first; a Yoyo sequence
      // turns round where it stands.
      if (n.isSequence && n.loopType != LoopType::Yoyo) resetItems(n);
    }
  }
  const int loop = n.loopAt(position);
  applyAt(n, loop, position - double(loop) * n.duration);
  if (interrupted()) return;
  // Written only after the interruption test, or it would overwrite the position set by a rewind
  // from a callback.
  n.position = position;
  fire(n, n.onUpdate);
  if (interrupted()) return;
  // The last loop's end is reported here, as the loop above stops short of it.
  if (forward && position >= total && !n.completed) {
    n.completedLoops = std::max(n.loops, 1);
    fire(n, n.onStepComplete);
    if (interrupted()) return;
    finish(n);
  }
}

void TweenEngine::applyAt(Node& n, int loop, double local) {
  // Odd Yoyo loops mirror the time before easing, so the way back retraces the way out: 0.5 s into
  // loop 1 of a 2 s tween is read as 1.5 s.
  double t = n.loopType == LoopType::Yoyo && loop % 2 == 1 ? n.duration - local : local;
  float fraction = n.duration > 0 ? float(t / n.duration) : 1.f;
  float eased = n.curve ? n.curve(fraction) : evaluate(n.ease, fraction);
  if (n.isSequence) {
    // Linear keeps the exact time, so items placed on a boundary start exactly on it.
    moveItems(n, n.ease == Ease::Linear && !n.curve ? t : double(n.duration) * eased);
    return;
  }
  if (!targetsAlive(n)) {
    killSilently(n);
    return;
  }
  if (n.track) n.track->apply(eased, n.loopType == LoopType::Incremental ? loop : 0);
}

// Plays items in order going forward and in reverse going back, so that going back the earliest
// item writes last. Callback items fire only forward, once, and are armed again when time moves
// back before their start.
void TweenEngine::moveItems(Node& sequence, double time) {
  const bool forward = time >= sequence.cursor;
  sequence.cursor = time;
  const int version = sequence.version;
  const std::size_t count = sequence.items.size();
  for (std::size_t k = 0; k < count; ++k) {
    Item& item = sequence.items[forward ? k : count - 1 - k];
    if (item.callback) {
      if (!forward) {
        if (time < item.start) item.fired = false;
      } else if (!item.fired && time >= item.start) {
        item.fired = true;
        fire(sequence, item.callback);
      }
    } else if (Node* child = find(item.tween)) {
      const double childTotal = child->total();
      // Before its start a child is held at 0 and after its end at its total: at time 3, a 0.5 s
      // child placed at 2 gets 0.5.
      const double local = std::clamp(time - item.start, 0.0, childTotal);
      if (forward) {
        if (time >= item.start &&
            (!child->started || local > child->position || (local >= childTotal && !child->completed)))
          goTo(*child, local);
      } else if (child->started && (local < child->position || (child->completed && local < childTotal))) {
        // goTo completes only a node not marked completed, so the mark must go for the child to
        // finish again later.
        child->completed = false;
        goTo(*child, local);
      }
    }
    if (sequence.killed || sequence.version != version) return;
  }
}

void TweenEngine::resetItems(Node& sequence) {
  for (auto it = sequence.items.rbegin(); it != sequence.items.rend(); ++it) {
    it->fired = false;
    if (Node* child = find(it->tween); child && child->started) {
      child->completed = false;
      goTo(*child, 0);
      // Moving a child sequence back to 0 does not re-arm callbacks placed at 0, since time is not
      // below their start; this call does.
      if (child->isSequence) resetItems(*child);
    }
  }
  sequence.cursor = 0;
}

void TweenEngine::start(Node& n) {
  // Set before any callback can re-enter goTo, and not cleared by a rewind, so start values are
  // captured and onStart fires once in the node's life.
  n.started = true;
  if (n.track) {
    if (!targetsAlive(n)) {
      killSilently(n);
      return;
    }
    n.track->capture(n.relative);
  }
  fire(n, n.onStart);
}

void TweenEngine::finish(Node& n) {
  n.completed = true;
  fire(n, n.onComplete);
  // Nested tweens stay alive after completing because their sequence may loop or play backwards
  // over them.
  if (!n.nested && n.autoKill) killNode(n, false);
}

void TweenEngine::killNode(Node& n, bool complete) {
  if (n.killed) return;
  ++n.version;
  if (complete && !n.completed && std::isfinite(n.total())) {
    n.delayLeft = 0;
    goTo(n, n.total());
    // Reaching the end may already have killed the node through finish; going on would run onKill
    // twice.
    if (n.killed) return;
  }
  n.killed = true;
  for (Item& item : n.items)
    if (Node* child = find(item.tween)) killSilently(*child);
  // Called directly because fire refuses killed nodes. The mark is set first, so a kill from
  // inside the callback returns at once.
  auto run = n.onKill;
  if (run) run();
}

void TweenEngine::killSilently(Node& n) {
  if (n.killed) return;
  n.killed = true;
  ++n.version;
  for (Item& item : n.items)
    if (Node* child = find(item.tween)) killSilently(*child);
}

void TweenEngine::rewindNode(Node& n, bool includeDelay) {
  ++n.version;
  // A tween that never started has captured no start values to go back to.
  if (n.started) {
    if (n.isSequence) {
      resetItems(n);
    } else if (targetsAlive(n)) {
      applyAt(n, 0, 0);
    }
  }
  n.position = 0;
  n.completedLoops = 0;
  n.completed = false;
  if (includeDelay) n.delayLeft = n.delay;
  n.paused = true;
}

void TweenEngine::collect() {
  std::erase_if(_active, [this](std::uint32_t index) {
    Node& n = *_nodes[index];
    if (!n.killed) return false;
    (n.isSequence ? _liveSequences : _liveTweens)--;
    std::uint32_t generation = n.generation + 1;
    n = Node{};
    // Skips 0 when the counter wraps, since 0 means no tween; the raised number makes old handles
    // to this slot stale.
    n.generation = generation == 0 ? 1 : generation;
    _free.push_back(index);
    return true;
  });
}

int TweenEngine::kill(ObjectId target, bool complete) {
  int killed = 0;
  // Tweens without a target or link hold an invalid id as well, and an invalid argument must not
  // match them.
  if (!target.valid()) return 0;
  // By index: completing may create tweens, which join the end and are not this call's.
  const std::size_t count = _active.size();
  for (std::size_t i = 0; i < count; ++i) {
    Node& n = *_nodes[_active[i]];
    if (n.killed || n.nested || !(n.target == target || n.link == target)) continue;
    killNode(n, complete);
    ++killed;
  }
  return killed;
}

bool TweenEngine::isTweening(ObjectId target) const {
  if (!target.valid()) return false;
  return std::any_of(_active.begin(), _active.end(), [&](std::uint32_t index) {
    const Node& n = *_nodes[index];
    return !n.killed && !n.nested && (n.target == target || n.link == target);
  });
}

int TweenEngine::killAll(bool complete) {
  int killed = 0;
  const std::size_t count = _active.size();
  for (std::size_t i = 0; i < count; ++i) {
    Node& n = *_nodes[_active[i]];
    if (n.killed || n.nested) continue;
    killNode(n, complete);
    ++killed;
  }
  return killed;
}

int TweenEngine::activeCount() const {
  // Killed nodes stay listed until the next collect, so the list's size alone would count too
  // many.
  return int(std::count_if(_active.begin(), _active.end(), [&](std::uint32_t i) { return !_nodes[i]->killed; }));
}

}  // namespace engine
