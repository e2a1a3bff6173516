#pragma once

namespace engine {
class TypeRegistry;
}

// The balls' and generators' components, under the names content files use.
void registerBallTypes(engine::TypeRegistry& registry);
