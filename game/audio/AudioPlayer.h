#pragma once

#include "framework/audio/BaseAudioPlayer.h"
#include "game/audio/AudioFX.h"

// The game's effect player: AudioPlayer::PlaySFX(AudioFX::Whoosh).
class AudioPlayer : public Vorn::Audio::BaseAudioPlayer<AudioFX> {};
