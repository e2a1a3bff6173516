#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/terrain/IClip.h"
#include "game/terrain/IClipArea.h"
#include "game/terrain/MovementPhase.h"

namespace VornCore {

// The clip shapes of a digging object: all of them found at creation, the automatic ones taken
// at initialisation and driven together in every digging step.
class ClipShapes {
 public:
  // Every clip shape on the object and its active children.
  void collect(engine::GameObject& object);
  // Hands the terrain to every shape and takes the automatic ones.
  void initialize(IClipArea& clipArea);

  void updatePrevPositions();
  void forceBuildVertices();
  void setMovementPhase(MovementPhase phase);
  // Throws "[<owner>::clip] _clip is null!" before initialize.
  void clip(const std::string& owner);

  bool initialized() const { return _initialized; }
  const std::vector<engine::Ref<IClip>>& all() const { return _clippers; }
  const std::vector<engine::Ref<IClip>>& automatic() const { return _autoClippers; }

 private:
  std::vector<engine::Ref<IClip>> _clippers;
  std::vector<engine::Ref<IClip>> _autoClippers;
  bool _initialized = false;
};

}  // namespace VornCore
