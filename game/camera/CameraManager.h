#pragma once

#include "game/camera/BaseCameraManager.h"
#include "game/camera/CameraType.h"

// The game scene's camera manager.
class CameraManager : public Vorn::BaseCameraManager<CameraType, CameraManager> {};
