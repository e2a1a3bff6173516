#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Result.h"

namespace engine {

enum class FileAccess {
  Shared,     // 0666 less the umask, like any new file
  OwnerOnly,  // 0600 from the moment the temporary file exists: for secrets
};

// Writes a temporary file next to the target, syncs it, then renames it over the target, so a
// crash leaves either the old or the new contents. A link at the target is replaced, never
// followed; a FIFO, a device or a folder there is refused and left as it is. On any failure the
// temporary file is removed, the old file stays as it was, an error is logged and the result is
// false.
bool writeAtomically(const std::filesystem::path& target, std::string_view bytes,
                     FileAccess access = FileAccess::Shared);

// The whole file, or empty when it does not exist or cannot be read (the latter logged).
std::optional<std::string> readFile(const std::filesystem::path& file);

// The whole file when it is a regular file (a link to one counts) of at most maxBytes; otherwise
// why not ("is a directory", "is larger than 64 MiB"), without the path. A FIFO or a device is
// refused without reading from it, so nothing blocks or reads for ever.
Result<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes = SIZE_MAX);

// Nothing when file is a regular file (a link to one counts), else why not in readRegularFile's
// words. Never blocks: the check for libraries that open a file by its name.
std::optional<std::string> whyNotRegularFile(const std::filesystem::path& file);

// Nothing when target is missing or a regular file, else why not ("is a link", "is a FIFO, not a
// regular file"): for a file a user names, which must not take the place of anything else.
std::optional<std::string> whyNotNewOrRegularFile(const std::filesystem::path& target);

// Makes a regular file that other users may read or write owner-only (0600), logged as a warning.
// A link is never followed, and a file that cannot be opened is left to whoever reads it next.
void restrictToOwner(const std::filesystem::path& file);

enum class AppendOutcome {
  Appended,
  NotARegularFile,  // a link (symbolic or hard), a folder, a FIFO ...: left as it is
  Failed,           // errno tells why
};

// Appends line (which ends in a newline) to file in one write, creating it owner-only (0600).
// Never follows a link and never writes to anything but a regular file. A file whose last line
// is unfinished gets a newline first, so the new line never joins it.
AppendOutcome appendLine(const std::filesystem::path& file, std::string_view line);

// Removes the temporary files writeAtomically left in folder and the folders right below it
// when a write was killed ("<name>.tmp.<pid>.<n>" of a process that is gone): they pile up, and
// some hold a copy of a secret. Other files are never touched. The count removed.
int removeStaleTemporaries(const std::filesystem::path& folder);

// True only when the file is known not to exist. A path that cannot be checked (a folder that
// cannot be searched) and a link whose target is gone count as present, so an unreadable file is
// never taken for a missing one.
bool isMissing(const std::filesystem::path& file);

}  // namespace engine
