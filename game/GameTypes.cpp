#include "game/GameTypes.h"

#include "game/terrain/TerrainTypes.h"

namespace digfall {

void registerGameTypes(engine::TypeRegistry& types) { registerTerrainTypes(types); }

}  // namespace digfall
