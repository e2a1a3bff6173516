#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/AssetStore.h"
#include "engine/serial/JsonText.h"
#include "engine/serial/SceneFile.h"
#include "tests/fuzz/FuzzContent.h"
#include "tests/fuzz/FuzzSupport.h"

DIGFALL_FUZZ_QUIET_LOG

namespace {

// Roots stay inactive, so the fields of every component are read but no game code starts.
void keepInactive(engine::ObjectDesc& root) {
  root.active = false;
  if (!root.templatePath.empty() && std::find(root.setMembers.begin(), root.setMembers.end(), "active") == root.setMembers.end())
    root.setMembers.push_back("active");
}

}  // namespace

// A scene file as the content folder holds it: parsed, then built against the game's classes and
// the real content (its templates and data assets), as loading a scene does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto document = engine::parseJson(fuzz::text(data, size));
  if (!document) return 0;
  engine::SceneDesc scene;
  try {
    scene = engine::parseSceneFile(document.value(), "scenes/Fuzz.json");
  } catch (const std::exception&) {
    return 0;
  }
  for (engine::ObjectDesc& root : scene.roots) keepInactive(root);

  engine::SceneRuntime runtime;
  engine::AssetStore assets(DIGFALL_CONTENT_DIR, fuzz::contentTypes(), [](std::string_view) {});
  engine::addTemplateLoader(assets);
  engine::ObjectBuilder builder(runtime, fuzz::contentTypes(), assets);
  try {
    builder.buildScene(scene, "scenes/Fuzz.json");
  } catch (const std::exception&) {
  }
  return 0;
}
