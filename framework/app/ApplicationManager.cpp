/*
 * Aims for 60 frames a second and freezes scaled game time while the view is hidden.
 */
#include "framework/app/ApplicationManager.h"

#include "engine/time/Time.h"

void ApplicationManager::onHideGame(bool isGameShown) { engine::Time::setTimeScale(isGameShown ? 1.f : 0.f); }

void ApplicationManager::start() { engine::Time::setTargetFrameRate(60); }
