#include "engine/physics3d/Collider.h"

#include "engine/serial/Archive.h"

namespace engine {

void Collider::serialize(Archive& ar) { ar("isTrigger", isTrigger); }

}  // namespace engine
