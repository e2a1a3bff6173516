#pragma once

namespace engine {
class TypeRegistry;
}

// The tutorial components content files may name: the video popup, the level hints and the
// tutorial registry with its hand and joystick hints.
void registerTutorialTypes(engine::TypeRegistry& registry);
