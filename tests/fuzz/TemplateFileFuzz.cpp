#include <cstddef>
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Template.h"
#include "tests/fuzz/ContentFileFuzz.h"

DIGFALL_FUZZ_QUIET_LOG

// A template ("templates/...json"), loaded and then instantiated below an inactive parent, so the
// fields of every component are read but no game code starts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ContentFile file("templates/Fuzz.json", data, size);
  auto* loaded = dynamic_cast<engine::Template*>(file.asset());
  if (!loaded) return 0;
  engine::SceneRuntime runtime;
  engine::ObjectBuilder builder(runtime, fuzz::contentTypes(), file.assets());
  engine::GameObject* parent = runtime.createObject("Parent");
  parent->setActive(false);
  engine::instantiate(engine::Ref<engine::Template>(loaded), &parent->transform());
  return 0;
}
