#pragma once

#include <filesystem>

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

// Scenes from content/scenes/<name>.json. A broken file is logged with its file, object and
// field, and the scene stays empty rather than half built.
class ContentScenes : public SceneSource {
 public:
  ContentScenes(std::filesystem::path contentRoot, ObjectBuilder& builder);

  bool has(std::string_view sceneName) const override;
  bool build(SceneRuntime& runtime, Scene& scene) override;

 private:
  std::filesystem::path fileOf(std::string_view sceneName) const;

  std::filesystem::path _root;
  ObjectBuilder& _builder;
};

}  // namespace engine
