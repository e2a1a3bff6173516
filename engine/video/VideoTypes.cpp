/*
 * Ties the content name "VideoPlayer" to the component's class.
 */
#include "engine/video/VideoTypes.h"

#include "engine/video/VideoPlayer.h"

namespace engine {

void registerVideoTypes(TypeRegistry& registry) { registry.add<VideoPlayer>("VideoPlayer"); }

}  // namespace engine
