#include "engine/scene/ContentScenes.h"

#include <fstream>

#include <nlohmann/json.hpp>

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
  std::error_code error;
  return std::filesystem::is_regular_file(fileOf(sceneName), error);
}

bool ContentScenes::build(SceneRuntime&, Scene& scene) {
  std::string file = "scenes/" + scene.name() + ".json";
  std::ifstream in(fileOf(scene.name()), std::ios::binary);
  nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded()) {
    Log::error("[ContentScenes::build] " + file + ": not valid JSON");
    return false;
  }
  try {
    _builder.buildScene(parseSceneFile(document, file), file);
    return true;
  } catch (const std::exception& error) {
    Log::error(std::string("[ContentScenes::build] ") + error.what());
    return false;
  }
}

}  // namespace engine
