/*
 * Maps each tutorial field to a key of the same name in the archive, texts and asset references
 * alike.
 */
#include "game/data/VideoTutorialDataSO.h"

#include "engine/serial/Archive.h"

namespace VornCore {

void VideoTutorialDataSO::serialize(engine::Archive& ar) {
  ar("id", id);
  ar("showUnlockItem", showUnlockItem);
  ar("title", title);
  ar("itemIcon", itemIcon);
  ar("itemName", itemName);
  ar("description", description);
  ar("videoClip", videoClip);
}

}  // namespace VornCore
