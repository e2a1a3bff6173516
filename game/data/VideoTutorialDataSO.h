#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UiSprite.h"
#include "engine/video/VideoClip.h"
#include "framework/data/BaseScriptableObject.h"

namespace VornCore {

// Texts, picture and clip of one video tutorial. The picture names a sprite asset
// ("data/sprites/...json"), the clip a video file ("video/Drill.webm").
class VideoTutorialDataSO : public Vorn::BaseScriptableObject {
 public:
  int id = 0;
  bool showUnlockItem = true;
  std::string title = "UNLOCKED";
  engine::Ref<engine::UiSprite> itemIcon;
  std::string itemName = "Item Name";
  // Passed through text formatting with no arguments: a literal brace is written doubled.
  std::string description = "No Description is entered here.";
  engine::Ref<engine::VideoClip> videoClip;

  void serialize(engine::Archive& ar) override;
};

}  // namespace VornCore
