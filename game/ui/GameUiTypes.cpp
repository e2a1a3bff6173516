#include "game/ui/GameUiTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/ui/CancelUI.h"
#include "game/ui/EarnMoneyTextUI.h"
#include "game/ui/MoneyUI.h"
#include "game/ui/MoneyUIVFX.h"
#include "game/ui/SoundUI.h"
#include "game/ui/StageBarUI.h"
#include "game/ui/TouchBlockerUI.h"

void registerGameUiTypes(engine::TypeRegistry& registry) {
  registry.add<VornCore::MoneyUI>("VornCore.MoneyUI");
  registry.add<VornCore::MoneyUIVFX>("VornCore.MoneyUIVFX");
  registry.add<VornCore::EarnMoneyTextUI>("VornCore.EarnMoneyTextUI");
  registry.add<VornCore::StageBarUI>("VornCore.StageBarUI");
  registry.add<VornCore::StageBarCircleUI>("VornCore.StageBarCircleUI");
  registry.add<VornCore::StageBridgeUI>("VornCore.StageBridgeUI");
  registry.add<VornCore::CancelUI>("VornCore.CancelUI");
  registry.add<VornCore::TouchBlockerUI>("VornCore.TouchBlockerUI");
  registry.add<VornCore::SoundUI>("VornCore.SoundUI");
}
