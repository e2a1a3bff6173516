#pragma once

#include <cstdint>
#include <string>

// The game's sound effects, played through AudioPlayer. Content stores the numbers.
enum class AudioFX : std::int32_t {
  NoSound = 0,
  UIButtonClick = 1,
  Counter = 2,
  Tap = 3,
  Jump = 4,
  InsertSlot = 5,
  Merge = 6,
  PositiveEffect = 7,
  LevelComplete = 8,
  LevelFailure = 9,
  LevelStart = 10,
  ShiftSlot = 11,
  StarBlast = 12,
  UIToggle = 13,
  Whoosh = 14,
  DropItems = 15,
  BrickSetBoxWon = 16,
  ObjectiveAreaReveal = 17,
  ObjectiveAreaSlide = 18,
  ReceiveCurrency = 19,
  ObjectiveItemRevealed = 20,
  Digging1 = 21,
  Digging2 = 22,
  BallDuplicate = 23,
  BallDestroy = 24,
  BombExplosion = 25,
  BallHitGate = 26,
  Obstacle = 27,
  VideoTutorialShown = 28,
  RingEasterEgg = 1000,
};

// The value's name ("Whoosh"), or its number for a value outside the list.
std::string toString(AudioFX fx);
