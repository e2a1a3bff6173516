/*
 * Binds the service components to the strings content uses for them. The strings follow the C++
 * scope, so classes in the global namespace appear without a prefix, and changing one breaks
 * content that names it.
 */
#include "game/services/GameServicesTypes.h"

#include "game/services/AdsManager.h"
#include "game/services/RateUsManager.h"
#include "game/services/RemoteData.h"
#include "game/services/UIRateUsPopup.h"
#include "game/services/UIRateUsStar.h"
#include "game/services/VornAPI.h"
#include "game/services/VornAnalytics.h"

void registerGameServicesTypes(engine::TypeRegistry& registry) {
  registry.add<VornCore::AdsManager>("VornCore.AdsManager");
  registry.add<VornCore::RemoteData>("VornCore.RemoteData");
  registry.add<RateUsManager>("RateUsManager");
  registry.add<UIRateUsPopup>("UIRateUsPopup");
  registry.add<UIRateUsStar>("UIRateUsStar");
  registry.add<VornAPI>("VornAPI");
  registry.add<VornAnalytics>("VornAnalytics");
}
