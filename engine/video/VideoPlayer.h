#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace engine {

// Which clock drives playback: game time follows the time scale, unscaled game time does not.
enum class VideoTimeUpdateMode { GameTime = 0, UnscaledGameTime = 1 };

// Plays a clip into a texture that a sprite (UI image) or a material can show. A worker thread
// decodes a few frames ahead into a small queue; every frame update shows the frame due at the
// player's clock. When the decoder falls behind, the clock waits for it rather than skipping
// ahead, so frames always appear in order. Disabling, stopping or destroying the player stops
// and joins the worker.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  VideoClip* clip() const { return _clip.get(); }
  // Stops playback of the previous clip; the texture takes the new clip's size.
  void setClip(VideoClip* clip);

  bool isLooping() const { return _looping; }
  void setLooping(bool looping);
  bool playOnAwake() const { return _playOnAwake; }
  void setPlayOnAwake(bool play) { _playOnAwake = play; }
  VideoTimeUpdateMode timeUpdateMode() const { return _timeUpdateMode; }
  void setTimeUpdateMode(VideoTimeUpdateMode mode) { _timeUpdateMode = mode; }

  // From the start, or on from where pause left it; nothing without a clip.
  void play();
  void pause();
  // Back to the start; the texture keeps the last picture shown.
  void stop();
  // True from play until stop, pause, or the end of a clip that does not loop.
  bool isPlaying() const { return _playing && !_paused; }
  bool isPaused() const { return _playing && _paused; }
  // Seconds into the clip of the picture on show (restarts at 0 on each loop).
  double time() const;

  // The picture on show; made (black) when a clip is set, unless one was given.
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  void setTargetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

  // At each loop point and at the end of a clip that does not loop.
  Signal<VideoPlayer&> loopPointReached;

  void serialize(Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onDestroy() override;

 private:
  class Worker;

  void prepareTexture();

  Ref<VideoClip> _clip;
  bool _looping = false;
  bool _playOnAwake = true;
  VideoTimeUpdateMode _timeUpdateMode = VideoTimeUpdateMode::GameTime;
  std::shared_ptr<Texture> _texture;
  std::unique_ptr<Worker> _worker;
  bool _playing = false;
  bool _paused = false;
  double _clock = 0.0;       // seconds since play, across loops
  double _shownDue = 0.0;    // clock time of the picture on show
  double _shownPass = 0.0;   // clock time at which its loop pass began
  bool _shownAny = false;
};

}  // namespace engine
