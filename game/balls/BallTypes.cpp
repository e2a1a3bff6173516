/*
 * Ties component classes to fixed string keys; since each string is spelled out, renaming a class
 * leaves its key, and the content using it, intact.
 */
#include "game/balls/BallTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/balls/Ball.h"
#include "game/balls/BallManager.h"
#include "game/balls/CircleBallGenerator.h"
#include "game/balls/RectangleBallGenerator.h"
#include "game/balls/TriangleBallGenerator.h"

void registerBallTypes(engine::TypeRegistry& registry) {
  registry.add<VornCore::Ball>("VornCore.Ball");
  registry.add<VornCore::BallManager>("VornCore.BallManager");
  // The base generator is concrete, so it is registered as a component in its own right.
  registry.add<VornCore::BaseBallGenerator>("VornCore.BaseBallGenerator");
  registry.add<VornCore::CircleBallGenerator>("VornCore.CircleBallGenerator");
  registry.add<VornCore::RectangleBallGenerator>("VornCore.RectangleBallGenerator");
  registry.add<VornCore::TriangleBallGenerator>("VornCore.TriangleBallGenerator");
}
