#include "engine/EngineTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void registerEngineTypes(TypeRegistry& types) {
  types.add<Template>("Template");
  types.add<Camera>("Camera");
  types.add<MeshFilter>("MeshFilter");
  types.add<EventSystem>("EventSystem");
}

}  // namespace engine
