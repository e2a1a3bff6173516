/*
 * Keeps a list of which controller drives which values of which rectangle. A controller clears its
 * tracker at the start of a layout pass and then adds what it sets.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {


// Which rectangle values a layout controller sets, so tools can show them as driven.
enum class DrivenTransformProperties : unsigned {
  None = 0,
  AnchoredPositionX = 1 << 1,
  AnchoredPositionY = 1 << 2,
  AnchorMinX = 1 << 3,
  AnchorMinY = 1 << 4,
  AnchorMaxX = 1 << 5,
  AnchorMaxY = 1 << 6,
  SizeDeltaX = 1 << 7,
  SizeDeltaY = 1 << 8,
  Pivot = 1 << 9,
  // Covers the four anchor bits: 8 + 16 + 32 + 64 = 120.
  Anchors = AnchorMinX | AnchorMinY | AnchorMaxX | AnchorMaxY,
};

// A scoped enum has no built-in |, so flags are combined through unsigned.
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
  return DrivenTransformProperties(unsigned(a) | unsigned(b));
}

class DrivenRectTransformTracker {
 public:
  struct Entry {
    Ref<Object> driver;
    Ref<RectTransform> rect;
    DrivenTransformProperties properties;
  };

  // Appends without looking for duplicates, so repeated passes must call clear() first.
  void add(Object* driver, RectTransform* rect, DrivenTransformProperties properties) {
    _entries.push_back({Ref<Object>(driver), Ref<RectTransform>(rect), properties});
  }
  void clear() { _entries.clear(); }
  const std::vector<Entry>& entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace engine
