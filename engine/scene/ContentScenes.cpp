/*
 * Turns a scene name into a JSON file under the content root and builds the scene from it in
 * stages: read, parse, then hand over to the object builder. A failure at any stage is logged with
 * the file's relative path or the exception's text, and comes back as false.
 */
#include "engine/scene/ContentScenes.h"

#include "engine/serial/JsonText.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Log.h"

namespace engine {

ContentScenes::ContentScenes(std::filesystem::path contentRoot, ObjectBuilder& builder)
    : _root(std::move(contentRoot)), _builder(builder) {}

std::filesystem::path ContentScenes::fileOf(std::string_view sceneName) const {
  return _root / "scenes" / (std::string(sceneName) + ".json");
}

bool ContentScenes::has(std::string_view sceneName) const {
  // Scene names come from code and content; keep them to plain file names.
  if (sceneName.empty() || sceneName.find('/') != std::string_view::npos || sceneName.find("..") != std::string_view::npos)
    return false;
  // With an error_code, a failed file query reads as false instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(fileOf(sceneName), error);
}

bool ContentScenes::build(SceneRuntime&, Scene& scene) {
  std::string file = "scenes/" + scene.name() + ".json";
  std::optional<std::string> text = readFile(fileOf(scene.name()));
  if (!text) {
    Log::error("[ContentScenes::build] " + file + ": cannot be read");
    return false;
  }
  auto document = parseJson(*text);
  if (!document) {
    Log::error("[ContentScenes::build] " + file + ": " + document.error());
    return false;
  }
  try {
    // parseSceneFile finishes before buildScene begins, so if it throws, nothing has been built
    // yet.
    _builder.buildScene(parseSceneFile(document.value(), file), file);
    return true;
  } catch (const std::exception& error) {
    Log::error(std::string("[ContentScenes::build] ") + error.what());
    return false;
  }
}

}  // namespace engine
