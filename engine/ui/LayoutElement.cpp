/*
 * Passes the override sizes, the ignore flag and the priority through the archive, each under its
 * own string key that stored data must match.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/serial/Archive.h"

namespace engine {

void LayoutElement::serialize(Archive& ar) {
  ar("ignoreLayout", ignoreLayout);
  ar("minWidth", minWidthValue);
  ar("minHeight", minHeightValue);
  ar("preferredWidth", preferredWidthValue);
  ar("preferredHeight", preferredHeightValue);
  ar("flexibleWidth", flexibleWidthValue);
  ar("flexibleHeight", flexibleHeightValue);
  ar("layoutPriority", priority);
}

}  // namespace engine
