#pragma once

// Tween shortcuts for audio, tied to the source's life like the transform shortcuts.

#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;

// The source's volume, 0..1.
Tween volume(AudioSource& source, float end, float duration);

}  // namespace engine
