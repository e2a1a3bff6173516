#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void registerEngineTypes(TypeRegistry& types) {
  types.add<Template>("Template");
  types.add<EventSystem>("EventSystem");
  registerRenderTypes(types);
  registerAudioTypes(types);
}

}  // namespace engine
