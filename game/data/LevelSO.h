#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "framework/data/BaseScriptableObject.h"
#include "game/data/LevelPartData.h"

namespace VornCore {

class VideoTutorialDataSO;

// One level: its root template, its parts from the top down and its optional video tutorial.
class LevelSO : public Vorn::BaseScriptableObject {
 public:
  engine::Ref<engine::Template> levelPrefab;
  std::vector<LevelPartData> levelDatas;
  bool hasVideoTutorial = false;
  engine::Ref<VideoTutorialDataSO> videoTutorialDataSO;

  bool isVideoTutorialAvailable() const { return hasVideoTutorial && !_isVideoTutorialShown; }
  void tutorialIsShown() { _isVideoTutorialShown = true; }

  void serialize(engine::Archive& ar) override;

 private:
  // Held in memory only: starts false whenever the asset is loaded.
  bool _isVideoTutorialShown = false;
};

}  // namespace VornCore
