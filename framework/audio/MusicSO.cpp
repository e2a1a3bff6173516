/*
 * Loads a track's clip when first needed and runs it on a source passed in by the caller. play()
 * writes the track's full volume and then starts the source, so call it before fadeIn(), which
 * drops the volume to 0 and raises it again.
 */
#include "framework/audio/MusicSO.h"

#include "engine/serial/Archive.h"
#include "engine/audio/AudioTweens.h"

namespace Vorn::Audio {

void MusicSO::cache() {
  // A loaded clip is kept, so setAssetName() after the first load does not change what plays.
  if (!_music) _music = engine::AudioClip::load(assetFullPath());
}

void MusicSO::play(engine::AudioSource& source) {
  cache();
  source.setClip(_music.get());
  source.setVolume(_volume);
  source.setPitch(_pitch);
  source.setLoop(_loop);
  source.play();
}

void MusicSO::fadeIn(float duration, engine::AudioSource& source, Action onComplete) {
  source.setVolume(0.f);
  engine::volume(source, _volume, duration)
      .setEase(engine::Ease::InExpo)
      .onComplete([onComplete = std::move(onComplete)] {
        // The default Action is empty, and calling an empty std::function throws.
        if (onComplete) onComplete();
      });
}

void MusicSO::fadeOut(float duration, engine::AudioSource& source, Action onComplete) {
  // The callback can run after this call has returned, so it captures a Ref and tests it instead
  // of holding the bare reference.
  engine::Ref<engine::AudioSource> target(&source);
  engine::volume(source, 0.f, duration)
      .setEase(engine::Ease::InExpo)
      .onComplete([target, onComplete = std::move(onComplete)] {
        if (target) target->stop();
        if (onComplete) onComplete();
      });
}

void MusicSO::serialize(engine::Archive& ar) {
  ar("_assetName", _assetName);
  ar("_volume", _volume);
  ar("_pitch", _pitch);
  ar("_loop", _loop);
  ar("_audioSource", _audioSource);
}

}  // namespace Vorn::Audio
