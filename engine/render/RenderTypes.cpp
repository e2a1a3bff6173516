/*
 * Ties the type names used in content to the engine's classes, with one add call for each on the
 * registry the caller passes in. The strings are what content has to spell, so renaming one breaks
 * content that uses it. SpriteAsset goes by "Sprite" rather than by its class name.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void registerRenderTypes(TypeRegistry& registry) {
  registry.add<Camera>("Camera");
  registry.add<VirtualCamera>("VirtualCamera");
  registry.add<CameraBrain>("CameraBrain");
  registry.add<MeshFilter>("MeshFilter");
  registry.add<MeshRenderer>("MeshRenderer");
  registry.add<SpriteRenderer>("SpriteRenderer");
  registry.add<ParticleSystem>("ParticleSystem");
  registry.add<Animator>("Animator");
  registry.add<Light>("Light");
  registry.add<Material>("Material");
  registry.add<AnimatorController>("AnimatorController");
  registry.add<SpriteAsset>("Sprite");
}

}  // namespace engine
