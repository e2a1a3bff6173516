#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/ui/UIAnimatedLayoutGroup.h"

namespace VornCore::Custom {

// Row or column layout (spacing, child control, force-expand, child scale, reverse arrangement,
// all through the toolkit's setters) with gliding children.
using UIAnimatedHorizontalOrVerticalLayoutGroup = UIAnimatedLayoutGroup<engine::HorizontalOrVerticalLayoutGroup>;

}  // namespace VornCore::Custom
