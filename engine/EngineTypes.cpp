/*
 * Fills the given registry with Template, then passes that same registry to the register function
 * of each engine area, so a type of one area is added there.
 */
#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/physics3d/Physics3DTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoTypes.h"

namespace engine {

void registerEngineTypes(TypeRegistry& types) {
  types.add<Template>("Template");
  registerRenderTypes(types);
  registerUiTypes(types);
  registerAudioTypes(types);
  registerPhysics2DTypes(types);
  registerPhysics3DTypes(types);
  registerVideoTypes(types);
}

}  // namespace engine
