#include "framework/samples/JuiceBoxTest.h"

#include "engine/routine/Wait.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"

namespace VornCore {

void JuiceBoxTest::Props::serialize(engine::Archive& ar) {
  ar("targetY", targetY);
  ar("springForce", springForce);
  ar("damping", damping);
}

// The game is always playing here (there is no edit mode), so it always starts.
void JuiceBoxTest::playJuiceWobbleEffect() { startRoutine(C_Wobble()); }

engine::Routine JuiceBoxTest::C_Wobble() {
  co_await engine::nextFrame();
  engine::Log::info("Animation is completed.");
}

void JuiceBoxTest::serialize(engine::Archive& ar) { ar("_props", _props); }

}  // namespace VornCore
