#pragma once

namespace engine {
class TypeRegistry;
}

// The framework's sample components, for the samples scene.
void registerFrameworkSampleTypes(engine::TypeRegistry& registry);
