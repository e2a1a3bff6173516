#pragma once

#include "engine/serial/TypeRegistry.h"

namespace Vorn {

// Vorn.LocalizationData and Vorn.TextLocalization, for content files.
void registerFrameworkLocalizationTypes(engine::TypeRegistry& registry);

}  // namespace Vorn
