/*
 * Archives the bare id, without the prefix Id() adds.
 */
#include "framework/database/BaseDatabaseMigration.h"

#include "engine/serial/Archive.h"

namespace Vorn::DB {

void BaseDatabaseMigration::serialize(engine::Archive& ar) { ar("id", _id); }

}  // namespace Vorn::DB
