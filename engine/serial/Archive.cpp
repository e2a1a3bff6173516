/*
 * Turns a failed field into a ContentError carrying the archive's context and field path; the
 * stored path stays unchanged.
 */
#include "engine/serial/Archive.h"

namespace engine {

void Archive::fail(std::string_view message) const { throw ContentError(_context, _fieldPath, message); }

void Archive::failAtMember(std::string_view member, std::string_view message) const {
  std::string path = _fieldPath;
  if (!path.empty()) path += '.';
  path += member;
  throw ContentError(_context, path, message);
}

}  // namespace engine
