#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void registerEngineTypes(TypeRegistry& types) {
  types.add<Template>("Template");
  registerRenderTypes(types);
  registerUiTypes(types);
  registerAudioTypes(types);
}

}  // namespace engine
