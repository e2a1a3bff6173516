#pragma once

// The tween engine: owns every tween and sequence and advances them once per frame.
//
// Frame order: the runtime calls afterUpdate() after the routines; it advances every tween
// with the frame's scaled delta (or the unscaled one, for independent tweens).
//
// Re-entrancy: callbacks may create, kill, complete or rewind any tween, their own included.
// A tween created during an update first moves in the next update. A killed tween's slot is
// freed only after the update, so a callback never runs on a freed tween; handles carry a
// generation, so a stale handle is a harmless no-op.
//
// Safety: before a tween touches anything it checks its target and link; when either is
// destroyed the tween is killed silently (no onComplete, no onKill: whatever those callbacks
// would reach may be gone too).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenLogging { Default, Verbose, ErrorsOnly };

class TweenEngine final : public RuntimeSystem {
 public:
  static constexpr int kDefaultTweenCapacity = 200;
  static constexpr int kDefaultSequenceCapacity = 50;

  // Binds itself as current (the newest engine alive wins); unbinds on destruction.
  TweenEngine();
  ~TweenEngine() override;
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // The engine the Tween factories and handles use; null when none is bound.
  static TweenEngine* current() { return ScopedBinding<TweenEngine>::current(); }

  // Start-up settings. Slots are always reused behind generation-checked handles, so
  // `recycle` changes no behaviour; target checks always run, whatever `safeMode` says,
  // because a tween must never write to a freed object.
  void init(bool recycle = false, bool safeMode = true, TweenLogging logging = TweenLogging::Default);
  // Storage reserved up front; more tweens than this still work, with a logged warning.
  void setCapacity(int tweens, int sequences);
  void setDefaultEase(Ease ease) { _defaultEase = ease; }
  Ease defaultEase() const { return _defaultEase; }

  void afterUpdate() override;
  // One step of every tween: scaled and unscaled seconds.
  void update(float deltaTime, float unscaledDeltaTime);

  // Tweens whose target or link is this object (nested ones excluded). Returns how many died.
  int kill(ObjectId target, bool complete = false);
  bool isTweening(ObjectId target) const;
  int killAll(bool complete = false);
  // Live tweens and sequences, nested ones included.
  int activeCount() const;

 private:
  friend class Tween;
  friend class Sequence;
  friend struct SequenceBuilder;
  struct Node;
  struct Item;

  TweenId create(std::unique_ptr<TweenTrack> track, float duration, bool sequence);
  Node* find(TweenId id) const;
  // For settings and control: null (logged) when the tween sits inside a sequence.
  Node* findFree(TweenId id, const char* what) const;

  void advance(Node& n, double delta);
  void goTo(Node& n, double position);
  // Sets the targets to where the tween stands `local` seconds into loop `loop`.
  void applyAt(Node& n, int loop, double local);
  void moveItems(Node& sequence, double time);
  void resetItems(Node& sequence);
  void start(Node& n);
  void finish(Node& n);
  void killNode(Node& n, bool complete);
  void killSilently(Node& n);
  bool targetsAlive(const Node& n) const;
  void fire(Node& n, const std::function<void()>& callback);
  void rewindNode(Node& n, bool includeDelay);
  void collect();
  void warn(const std::string& text) const;

  std::vector<std::unique_ptr<Node>> _nodes;  // stable addresses across callbacks
  std::vector<std::uint32_t> _free;
  std::vector<std::uint32_t> _active;  // top-level tweens in creation order
  int _liveTweens = 0;
  int _liveSequences = 0;
  int _tweenCapacity = kDefaultTweenCapacity;
  int _sequenceCapacity = kDefaultSequenceCapacity;
  int _updating = 0;
  Ease _defaultEase = Ease::OutQuad;
  TweenLogging _logging = TweenLogging::Default;
  ScopedBinding<TweenEngine> _binding{this};
};

}  // namespace engine
