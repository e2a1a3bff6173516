/*
 * Adds the localization asset and the text component to the given registry under their namespaced
 * names.
 */
#include "framework/localization/FrameworkLocalizationTypes.h"

#include "framework/localization/Localization.h"

namespace Vorn {

void registerFrameworkLocalizationTypes(engine::TypeRegistry& registry) {
  registry.add<LocalizationData>("Vorn.LocalizationData");
  registry.add<TextLocalization>("Vorn.TextLocalization");
}

}  // namespace Vorn
