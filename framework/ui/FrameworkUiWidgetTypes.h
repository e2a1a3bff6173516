#pragma once

#include "engine/serial/TypeRegistry.h"

// Registers the animated layout groups, the joystick and the small panel and label components.
void registerFrameworkUiWidgetTypes(engine::TypeRegistry& registry);
