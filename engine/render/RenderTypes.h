#pragma once

namespace engine {

class TypeRegistry;

// Registers the render components and assets content files may name: "Camera", "MeshFilter",
// "MeshRenderer", "SpriteRenderer", "ParticleSystem", "Animator", "Light", and the assets
// "Material" and "AnimatorController".
void registerRenderTypes(TypeRegistry& registry);

}  // namespace engine
