#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/data/GameStateSO.h"

namespace VornCore {

// An on-screen readout of the run state's two touch flags, refreshed every frame, for testers
// checking why a touch did or did not aim a tool.
class GameStateUI : public engine::Component {
 public:
  void serialize(engine::Archive& ar) override;

 protected:
  void update() override;

 private:
  engine::Ref<GameStateSO> gameStateSO;
  engine::Ref<engine::Text> _touchOverUI;
  engine::Ref<engine::Text> _overCancelUI;
};

}  // namespace VornCore
