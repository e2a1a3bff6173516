#pragma once

#include "engine/core/Ref.h"
#include "engine/serial/Archive.h"
#include "framework/audio/BasicAudioSO.h"

namespace Vorn::Audio {

// One row of an effect table: an effect id and its sound.
template <class TType>
struct AudioData {
  TType soundFX{};
  engine::Ref<BasicAudioSO> audio;

  void serialize(engine::Archive& ar) {
    ar("soundFX", soundFX);
    ar("audio", audio);
  }
};

}  // namespace Vorn::Audio
