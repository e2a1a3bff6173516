#pragma once

#include <string>

// The keys the camera manager files its virtual cameras under.
enum class CameraType { Base = 0, Main = 1, Game = 2 };
enum class BrainCameraType { Base = 0, Game = 1 };

// The value's name, as error messages quote it.
inline std::string toString(CameraType type) {
  switch (type) {
    case CameraType::Base: return "Base";
    case CameraType::Main: return "Main";
    case CameraType::Game: return "Game";
  }
  return std::to_string(int(type));
}
