#pragma once

#include "engine/scene/Component.h"

// Markers for the editor's shortcut tooling: they carry nothing and do nothing in the game.
class EasyShortCutLockInspector : public engine::Component {};
class TransformShortcutsInspector : public engine::Component {};
