#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/serial/Asset.h"

namespace Vorn::Audio {

// A music track loaded by name from "Audio/" on first use, played on a source the caller owns.
class MusicSO : public engine::Asset {
 public:
  using Action = std::function<void()>;
  static constexpr std::string_view kBasePath = "Audio/";

  std::string assetFullPath() const { return std::string(kBasePath) + _assetName; }
  void cache();
  void play(engine::AudioSource& source);
  void stop(engine::AudioSource& source) { source.stop(); }
  void pause(engine::AudioSource& source) { source.pause(); }
  void resume(engine::AudioSource& source) { source.unPause(); }
  // Volume from 0 up to the track's volume; does not start the source.
  void fadeIn(float duration, engine::AudioSource& source, Action onComplete = {});
  // Volume down to 0, then the source stops.
  void fadeOut(float duration, engine::AudioSource& source, Action onComplete = {});

  void setAssetName(std::string name) { _assetName = std::move(name); }

  void serialize(engine::Archive& ar) override;

 private:
  engine::Ref<engine::AudioClip> _music;
  std::string _assetName;
  float _volume = 1.f;
  float _pitch = 1.f;
  bool _loop = true;
  engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Vorn::Audio
