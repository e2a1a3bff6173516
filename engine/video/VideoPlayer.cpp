/*
 * Plays a clip by splitting the work between two threads: a worker decodes frames into a short
 * queue, and update() moves the player's clock, takes the frame now due and puts it in the
 * texture. Each frame carries a due time on a clock that runs on across loops, so frames of
 * successive passes compare by one number. play() creates the worker; stop() or the end of a
 * non-looping clip destroys it, which joins the thread. The clock and the shown-frame fields
 * belong to the main thread, and advance() changes the clock only through the reference it is
 * given.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "engine/video/VideoDecoder.h"

namespace engine {
namespace {

// Enough to ride out a slow frame without holding many pictures in memory.
constexpr std::size_t kQueuedFrames = 4;

struct QueuedFrame {
  double due = 0.0;   // on the player's clock, which runs on across loops
  double pass = 0.0;  // clock time at which this frame's loop pass began
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// What one frame update takes from the worker.
struct Step {
  std::optional<QueuedFrame> frame;
  bool finished = false;
  std::string failure;
};

}  // namespace

// Owns the decoder on its own thread. Everything both threads touch sits behind _mutex; pictures
// leave the queue by move, so the main thread then owns them alone.
class VideoPlayer::Worker {
 public:
  Worker(std::filesystem::path file, bool looping) : _file(std::move(file)), _looping(looping) {
    _thread = std::thread([this] { run(); });
  }

  // _stop is set under the lock so that a worker between testing its wait condition and falling
  // asleep cannot miss the wake-up. The join can last until the decoder call in progress returns.
  ~Worker() {
    {
      std::lock_guard lock(_mutex);
      _stop = true;
    }
    _changed.notify_all();
    _thread.join();
  }

  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  const std::filesystem::path& file() const { return _file; }

  // The wake-up matters when the worker is parked at the end of the clip: turning looping on there
  // starts another pass.
  void setLooping(bool looping) {
    {
      std::lock_guard lock(_mutex);
      _looping = looping;
    }
    _changed.notify_all();
  }

  // Moves clock on by delta, but never past the newest decoded frame while the decoder still
  // has frames to give, and takes the latest frame now due.
  Step advance(double& clock, double delta, double shownDue) {
    Step step;
    {
      std::lock_guard lock(_mutex);
      if (_ended) {
        clock += delta;
      } else {
        // With the clock at 1.00 and a delta of 0.05, a newest frame due at 1.02 holds the clock
        // at 1.02. An empty queue with the shown frame due at 0.98 leaves it at 1.00, since max()
        // keeps it from running back.
        const double horizon = _queue.empty() ? shownDue : _queue.back().due;
        clock = std::max(clock, std::min(clock + delta, horizon));
      }
      // Frames already overtaken are dropped: at clock 0.10 with frames due at 0.04, 0.08 and
      // 0.12, the one at 0.08 is returned and 0.12 stays queued.
      while (!_queue.empty() && _queue.front().due <= clock) {
        step.frame = std::move(_queue.front());
        _queue.pop_front();
      }
      step.failure = _failure;
      step.finished = _ended && !_looping && _queue.empty() && clock >= _endTime;
    }
    _changed.notify_all();
    return step;
  }

 private:
  void run() {
    std::string why;
    auto decoder = VideoDecoder::open(_file, &why);
    if (!decoder) return fail(why);
    const VideoInfo info = decoder->info();
    // At 25 frames a second this is 0.04, so a last frame at 1.96 ends the pass at 2.00 even when
    // the stated duration is 1.98.
    const double frameStep = info.frameRate > 0.0 ? 1.0 / info.frameRate : 0.0;
    double pass = 0.0;
    double last = 0.0;
    bool framesThisPass = false;
    while (true) {
      if (auto frame = decoder->next()) {
        framesThisPass = true;
        last = std::max(last, frame->time);
        std::unique_lock lock(_mutex);
        // Decoding runs without the lock, so only this hand-over can hold up advance(). A full
        // queue parks the worker here, also while the player is paused.
        _changed.wait(lock, [this] { return _stop || _queue.size() < kQueuedFrames; });
        if (_stop) return;
        // In a second pass that began at 2.0, a frame 0.5 seconds into the clip is due at 2.5.
        _queue.push_back({pass + frame->time, pass, info.width, info.height, std::move(frame->rgba)});
        continue;
      }
      if (!decoder->error().empty()) return fail(decoder->error());
      // A clip ends after its last frame has had its time; a file with no frames never loops.
      const double end = pass + std::max(info.duration, last + frameStep);
      {
        std::unique_lock lock(_mutex);
        _ended = true;
        _endTime = end;
        // When looping is on and the pass gave frames, the condition already holds, so the lock is
        // kept and advance() does not see _ended set. Otherwise the worker sleeps until looping is
        // turned on or it is stopped.
        _changed.wait(lock, [&] { return _stop || (_looping && framesThisPass); });
        if (_stop) return;
        _ended = false;
      }
      if (!decoder->rewind()) return fail(decoder->error());
      pass = end;
      last = 0.0;
      framesThisPass = false;
    }
  }

  // update() recognises a failure by its non-empty text, so an empty reason must be replaced.
  void fail(const std::string& why) {
    std::lock_guard lock(_mutex);
    _failure = why.empty() ? "unreadable" : why;
    _ended = true;
  }

  const std::filesystem::path _file;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<QueuedFrame> _queue;
  bool _looping;
  bool _stop = false;
  bool _ended = false;
  // Clock time at which the current pass ends; read only while _ended is set.
  double _endTime = 0.0;
  std::string _failure;
  std::thread _thread;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setClip(VideoClip* clip) {
  stop();
  _clip = clip;
  prepareTexture();
}

void VideoPlayer::setLooping(bool looping) {
  _looping = looping;
  if (_worker) _worker->setLooping(looping);
}

void VideoPlayer::play() {
  if (_playing) {
    _paused = false;
    return;
  }
  VideoClip* clip = _clip.get();
  if (!clip) {
    Log::warning("[VideoPlayer] play on '" + gameObject().name() + "' without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::warning("[VideoPlayer] cannot play a disabled video player ('" + gameObject().name() + "')");
    return;
  }
  prepareTexture();
  _worker = std::make_unique<Worker>(clip->file(), _looping);
  _playing = true;
  _paused = false;
}

void VideoPlayer::pause() {
  if (_playing) _paused = true;
}

// Destroying the worker joins its thread, so no decoding goes on after this returns. The clock
// goes back to 0 because a new worker starts its first pass there.
void VideoPlayer::stop() {
  _worker.reset();
  _playing = false;
  _paused = false;
  _clock = 0.0;
  _shownDue = 0.0;
  _shownPass = 0.0;
  _shownAny = false;
}

double VideoPlayer::time() const { return _shownAny ? std::max(0.0, _clock - _shownPass) : 0.0; }

void VideoPlayer::serialize(Archive& ar) {
  ar("clip", _clip);
  ar("playOnAwake", _playOnAwake);
  ar("isLooping", _looping);
  ar("timeUpdateMode", _timeUpdateMode);
}

void VideoPlayer::onEnable() {
  prepareTexture();
  if (_playOnAwake && _clip) play();
}

void VideoPlayer::onDisable() { stop(); }

void VideoPlayer::onDestroy() { stop(); }

void VideoPlayer::update() {
  if (!isPlaying()) return;
  const double delta = _timeUpdateMode == VideoTimeUpdateMode::GameTime ? Time::deltaTime() : Time::unscaledDeltaTime();
  Step step = _worker->advance(_clock, delta, _shownDue);
  if (!step.failure.empty()) {
    // The file path is read from the worker, so this must come before stop() destroys it.
    Log::error("[VideoPlayer] cannot play '" + _worker->file().string() + "': " + step.failure);
    stop();
    return;
  }
  bool looped = false;
  if (step.frame) {
    looped = _shownAny && step.frame->pass > _shownPass;
    _shownDue = step.frame->due;
    _shownPass = step.frame->pass;
    _shownAny = true;
    if (_texture) _texture->setPixels(step.frame->width, step.frame->height, step.frame->rgba);
  }
  if (step.finished) {
    _worker.reset();
    _playing = false;
    looped = true;
  }
  // Emitted last, after the state is settled, so that a handler calling stop() or setClip() is not
  // overwritten by the rest of the update.
  if (looped) loopPointReached.emit(*this);
}

// An existing texture is resized in place rather than replaced, so whoever shares the pointer goes
// on showing this player. One that already has the clip's size keeps its picture.
void VideoPlayer::prepareTexture() {
  const VideoClip* clip = _clip.get();
  if (!clip || clip->width() <= 0 || clip->height() <= 0) return;
  if (_texture && _texture->width() == clip->width() && _texture->height() == clip->height()) return;
  const std::vector<std::uint8_t> black(static_cast<std::size_t>(clip->width()) * static_cast<std::size_t>(clip->height()) * 4);
  if (_texture) {
    _texture->setPixels(clip->width(), clip->height(), black);
  } else {
    _texture = Texture::fromPixels(clip->width(), clip->height(), black);
  }
}

}  // namespace engine
