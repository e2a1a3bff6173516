/*
 * Replaces files whole: the bytes go to a uniquely named temporary beside the target, are synced
 * and closed, and the temporary is then renamed over the target. The process id in the temporary's
 * name ties the writer to the cleanup, which removes such a file only when no process with that id
 * is running. openTemporary and temporaryOwner must therefore agree on the name format. Reading
 * keeps a missing file, which is silent, apart from an unreadable one, which is logged.
 */
#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <system_error>

#include "engine/services/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

void logFailure(const fs::path& target, const char* step, int error) {
  Log::error("[AtomicFile] Could not write '" + target.string() + "' (" + step +
             "): " + std::strerror(error));
}

// Opens a new, unique temporary file beside the target; -1 on failure with errno set.
int openTemporary(const fs::path& target, mode_t mode, fs::path& tempPath) {
  // The counter is atomic so that threads of one process get different names; O_EXCL catches a
  // file left under the same name by an earlier process with this id, and the next number is
  // tried.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = target;
    tempPath += ".tmp." + std::to_string(getpid()) + "." + std::to_string(counter++);
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; a failure here does not undo the write.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The process that named a temporary file as openTemporary does, or 0 for any other name.
pid_t temporaryOwner(const std::string& name) {
  // Nine digits at most keep the id within a 32-bit pid_t: "save.json.tmp.4321.7" gives 4321.
  static const std::regex pattern(R"(.+\.tmp\.([0-9]{1,9})\.[0-9]{1,10})");
  std::smatch match;
  return std::regex_match(name, match, pattern) ? pid_t(std::stol(match[1].str())) : 0;
}

// Signal 0 delivers nothing and only tests for the process; EPERM means it exists but this process
// may not signal it.
bool isRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

int removeStaleTemporaries(const fs::path& folder) {
  int removed = 0;
  auto sweep = [&](const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      pid_t owner = temporaryOwner(it->path().filename().string());
      std::error_code entryError;
      // is_regular_file follows links, so links are ruled out first.
      if (owner <= 0 || isRunning(owner) || it->is_symlink(entryError) || !it->is_regular_file(entryError)) continue;
      if (fs::remove(it->path(), entryError)) ++removed;
    }
  };
  sweep(folder);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryError;
    if (!it->is_symlink(entryError) && it->is_directory(entryError)) sweep(it->path());
  }
  if (removed > 0)
    Log::info("[AtomicFile] removed " + std::to_string(removed) + " temporary files left by interrupted writes in '" +
              folder.string() + "'");
  return removed;
}

bool writeAtomically(const fs::path& target, std::string_view bytes, FileAccess access) {
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  fs::path temp;
  int fd = openTemporary(target, mode, temp);
  if (fd < 0) {
    logFailure(target, "create temporary file", errno);
    return false;
  }
  const char* step = nullptr;
  // The umask can only take bits away from the mode given to open; this sets exactly 0600.
  if (access == FileAccess::OwnerOnly && ::fchmod(fd, 0600) != 0) {
    step = "set permissions";
  } else if (!writeAll(fd, bytes)) {
    step = "write";
  } else if (::fsync(fd) != 0) {
    step = "sync";
  }
  // Saved before close, which may overwrite errno.
  int error = errno;
  if (::close(fd) != 0 && !step) {
    step = "close";
    error = errno;
  }
  // Renaming last, after sync and close have succeeded, keeps the target's name from pointing at
  // half-written contents.
  if (!step && ::rename(temp.c_str(), target.c_str()) != 0) {
    step = "rename";
    error = errno;
  }
  if (step) {
    ::unlink(temp.c_str());
    logFailure(target, step, error);
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}

bool isMissing(const fs::path& file) {
  std::error_code ec;
  return !fs::exists(file, ec) && !ec;
}

std::optional<std::string> readFile(const fs::path& file) {
  if (isMissing(file)) return std::nullopt;
  std::error_code ec;
  std::ifstream in(file, std::ios::binary);
  // On Linux a folder can be opened as a stream, so opening alone does not prove there is a file.
  if (in && !fs::is_directory(file, ec)) {
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.bad()) return bytes;
  }
  Log::error("[AtomicFile] Could not read '" + file.string() + "'");
  return std::nullopt;
}

}  // namespace engine
