#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

// Waiting on a plain time span instead of a wait object: at start it logs the time, awaits one
// second and logs the time again.
class AsyncAwait_Instead_Of_Coroutines : public engine::Component {
 protected:
  void start() override;

 private:
  engine::Routine C_Wait();
};
