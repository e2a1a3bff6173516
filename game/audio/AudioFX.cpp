/*
 * Looks a sound effect up in a fixed table of values and names, falling back to its number.
 */
#include "game/audio/AudioFX.h"

#include <array>
#include <string>
#include <utility>

std::string toString(AudioFX fx) {
  // The size is spelled out, so a new enumerator needs both a row here and a higher count; a row
  // too many does not compile.
  static constexpr std::array<std::pair<AudioFX, std::string_view>, 30> kNames{{
      {AudioFX::NoSound, "NoSound"},
      {AudioFX::UIButtonClick, "UIButtonClick"},
      {AudioFX::Counter, "Counter"},
      {AudioFX::Tap, "Tap"},
      {AudioFX::Jump, "Jump"},
      {AudioFX::InsertSlot, "InsertSlot"},
      {AudioFX::Merge, "Merge"},
      {AudioFX::PositiveEffect, "PositiveEffect"},
      {AudioFX::LevelComplete, "LevelComplete"},
      {AudioFX::LevelFailure, "LevelFailure"},
      {AudioFX::LevelStart, "LevelStart"},
      {AudioFX::ShiftSlot, "ShiftSlot"},
      {AudioFX::StarBlast, "StarBlast"},
      {AudioFX::UIToggle, "UIToggle"},
      {AudioFX::Whoosh, "Whoosh"},
      {AudioFX::DropItems, "DropItems"},
      {AudioFX::BrickSetBoxWon, "BrickSetBoxWon"},
      {AudioFX::ObjectiveAreaReveal, "ObjectiveAreaReveal"},
      {AudioFX::ObjectiveAreaSlide, "ObjectiveAreaSlide"},
      {AudioFX::ReceiveCurrency, "ReceiveCurrency"},
      {AudioFX::ObjectiveItemRevealed, "ObjectiveItemRevealed"},
      {AudioFX::Digging1, "Digging1"},
      {AudioFX::Digging2, "Digging2"},
      {AudioFX::BallDuplicate, "BallDuplicate"},
      {AudioFX::BallDestroy, "BallDestroy"},
      {AudioFX::BombExplosion, "BombExplosion"},
      {AudioFX::BallHitGate, "BallHitGate"},
      {AudioFX::Obstacle, "Obstacle"},
      {AudioFX::VideoTutorialShown, "VideoTutorialShown"},
      {AudioFX::RingEasterEgg, "RingEasterEgg"},
  }};
  // The values jump from 28 to 1000, so they cannot serve as indices into the table and it is
  // searched instead.
  for (const auto& [value, name] : kNames)
    if (value == fx) return std::string(name);
  // Content stores plain numbers, so a value without an enumerator can arrive: 29 comes back as
  // "29".
  return std::to_string(std::int32_t(fx));
}
