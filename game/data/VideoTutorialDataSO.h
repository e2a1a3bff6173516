#pragma once

#include <string>

#include "framework/data/BaseScriptableObject.h"

namespace VornCore {

// Texts, picture and clip of one video tutorial. The picture and the clip are content paths.
class VideoTutorialDataSO : public Vorn::BaseScriptableObject {
 public:
  int id = 0;
  bool showUnlockItem = true;
  std::string title = "UNLOCKED";
  std::string itemIcon;
  std::string itemName = "Item Name";
  // Passed through text formatting with no arguments: a literal brace is written doubled.
  std::string description = "No Description is entered here.";
  std::string videoClip;

  void serialize(engine::Archive& ar) override;
};

}  // namespace VornCore
