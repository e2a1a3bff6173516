/*
 * Archives a light's colour and intensity; its direction comes from the transform.
 */
#include "engine/render/Light.h"

#include "engine/serial/Archive.h"

namespace engine {

void Light::serialize(Archive& ar) {
  ar("color", color);
  ar("intensity", intensity);
}

}  // namespace engine
