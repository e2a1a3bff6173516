/*
 * Turns an effect id into a sound asset and hands it to AudioManager. The static calls find the
 * player and do nothing when there is none; the instance methods look the id up in the table and
 * pass its sound on. The manager belongs to a scene while this player survives scene loads, so it
 * is looked up on each call and not kept. Each enum type has its own player slot.
 */
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/services/Log.h"
#include "framework/audio/AudioData.h"
#include "framework/audio/AudioManager.h"
#include "framework/app/SingletonDontDestroy.h"

namespace Vorn::Audio {

// The persistent effect player: a designer table of (effect id, sound) rows behind static calls
// such as PlaySFX(AudioFX::Whoosh). The first row of an id serves it. TAudioType is an enum with
// a toString(TAudioType) found by argument lookup, for the log line of a missing row.
template <class TAudioType>
  requires std::is_enum_v<TAudioType>
class BaseAudioPlayer : public SingletonDontDestroy<BaseAudioPlayer<TAudioType>> {
  using Self = BaseAudioPlayer<TAudioType>;

 public:
  static void PlaySFX(TAudioType soundFX, bool mode3D = false, bool onlyOnce = false) {
    // Without onlyOnce the same effect may overlap itself; the test sees only the asset's latest
    // source.
    if (onlyOnce && IsPlaying(soundFX)) return;
    if (Self* player = Self::instance()) player->playSFX(soundFX, mode3D);
  }
  static void Play3DSFX(TAudioType soundFX, engine::Vector3 position) {
    // Unlike PlaySFX, this call has no overlap option: an effect that is still playing is left to
    // finish.
    if (IsPlaying(soundFX)) return;
    if (Self* player = Self::instance()) player->play3DSFX(soundFX, position);
  }
  static void StopSFX(TAudioType soundFX) {
    if (Self* player = Self::instance()) player->stopSFX(soundFX);
  }
  static bool IsPlaying(TAudioType soundFX) {
    Self* player = Self::instance();
    return player && player->isPlaying(soundFX);
  }
  static AudioSO* BringAuidoSO(TAudioType soundFX) {
    Self* player = Self::instance();
    return player ? player->bringAudioSO(soundFX) : nullptr;
  }
  static void StopAllSFX() {
    if (Self* player = Self::instance()) player->stopAllSFX();
  }

  void playSFX(TAudioType soundFX, bool mode3D) {
    BasicAudioSO* audio = nullptr;
    if (!find(soundFX, audio)) return logMissing(soundFX);
    if (AudioManager* manager = AudioManager::instance()) manager->play(audio, mode3D);
  }
  void play3DSFX(TAudioType soundFX, engine::Vector3 position) {
    BasicAudioSO* audio = nullptr;
    if (!find(soundFX, audio)) return logMissing(soundFX);
    if (AudioManager* manager = AudioManager::instance()) manager->play3D(audio, position);
  }
  void stopSFX(TAudioType soundFX) {
    BasicAudioSO* audio = nullptr;
    AudioManager* manager = AudioManager::instance();
    // An id with no row is passed over silently here, unlike in the play calls.
    if (find(soundFX, audio) && manager) manager->stop(audio);
  }
  bool isPlaying(TAudioType soundFX) const {
    BasicAudioSO* audio = nullptr;
    AudioManager* manager = AudioManager::instance();
    return find(soundFX, audio) && manager && manager->isPlaying(audio);
  }
  AudioSO* bringAudioSO(TAudioType soundFX) const {
    BasicAudioSO* audio = nullptr;
    // Null means either no row or a row with no sound; neither is logged.
    find(soundFX, audio);
    return audio;
  }
  void stopAllSFX() {
    AudioManager* manager = AudioManager::instance();
    if (!manager) return;
    // Rows with no sound pass null, which the manager ignores. Each asset stops on its latest
    // source only.
    for (const AudioData<TAudioType>& row : _audioList) manager->stop(row.audio.get());
  }
  void resetIndexes() {
    for (const AudioData<TAudioType>& row : _audioList)
      if (BasicAudioSO* audio = row.audio.get()) audio->resetIndexes();
  }

  std::vector<AudioData<TAudioType>>& audioList() { return _audioList; }

  void serialize(engine::Archive& ar) override { ar("_audioList", _audioList); }

 protected:
  // Clip position, pitch step and last play time live in the assets, so they are rewound when the
  // player goes.
  void onDestroy() override { resetIndexes(); }

 private:
  // The first row of the id; true when there is one (its sound may still be missing).
  bool find(TAudioType soundFX, BasicAudioSO*& audio) const {
    // A later row with the same id is never returned here, though stopAllSFX and resetIndexes
    // still reach its sound.
    for (const AudioData<TAudioType>& row : _audioList) {
      if (row.soundFX == soundFX) {
        audio = row.audio.get();
        return true;
      }
    }
    return false;
  }
  static void logMissing(TAudioType soundFX) {
    engine::Log::info("[AudioPlayer::playerSFX] Could not found SFX: '" + std::string(toString(soundFX)) + "'");
  }

  std::vector<AudioData<TAudioType>> _audioList;
};

}  // namespace Vorn::Audio
