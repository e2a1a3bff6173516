/*
 * Ties the type name "Vorn.BaseDataSO" to its C++ class.
 */
#include "framework/data/FrameworkDataTypes.h"

#include "framework/data/BaseDataSO.h"

void registerFrameworkDataTypes(engine::TypeRegistry& registry) { registry.add<Vorn::BaseDataSO>("Vorn.BaseDataSO"); }
