#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <regex>
#include <system_error>
#include <utility>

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

std::string sizeText(std::size_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  return std::to_string(bytes) + " bytes";
}

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Closes the descriptor on every way out.
struct FileDescriptor {
  int fd;
  explicit FileDescriptor(int descriptor) : fd(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Opens file for reading when it is a regular file (a link to one counts). Non-blocking, so opening
// a FIFO returns at once and the type check refuses it; a device is refused without a read.
Result<FileDescriptor> openRegularFile(const fs::path& file, std::size_t maxBytes) {
  FileDescriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) {
    int error = errno;
    std::error_code ec;
    if (error == ENOENT && fs::is_symlink(fs::symlink_status(file, ec)))
      return Failure{"is a link to a file that does not exist"};
    return Failure{std::string("cannot be opened: ") + std::strerror(error)};
  }
  struct stat info {};
  if (::fstat(in.fd, &info) != 0) return Failure{std::string("cannot be examined: ") + std::strerror(errno)};
  if (!S_ISREG(info.st_mode)) return Failure{"is " + kindOf(info.st_mode) + ", not a regular file"};
  if (std::uint64_t(info.st_size) > maxBytes) return Failure{"is larger than " + sizeText(maxBytes)};
  return in;
}

// Why a new file may not take target's place: a FIFO, a device, a socket or a folder is there,
// or a link where links are refused. Never follows a link.
std::optional<std::string> whyNotReplaceable(const fs::path& target, bool refuseLinks) {
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return std::string("cannot be examined: ") + std::strerror(errno);
  }
  if (S_ISREG(info.st_mode) || (S_ISLNK(info.st_mode) && !refuseLinks)) return std::nullopt;
  if (S_ISLNK(info.st_mode)) return std::string("is a link");
  return "is " + kindOf(info.st_mode) + ", not a regular file";
}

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
  // The rename would put a file in place of a FIFO or a device node; a link is replaced, never followed.
  if (auto why = whyNotReplaceable(target, false)) {
    Log::error("[AtomicFile] Could not write '" + target.string() + "': it " + *why + "; it is left as it is");
    return false;
  }
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  fs::path temp;
  int fd = openTemporary(target, mode, temp);
  if (fd < 0) {
    logFailure(target, "create temporary file", errno);
    return false;
  }
  const char* step = nullptr;
  if (access == FileAccess::OwnerOnly && ::fchmod(fd, 0600) != 0) {
    step = "set permissions";
  } else if (!writeAll(fd, bytes)) {
    step = "write";
  } else if (::fsync(fd) != 0) {
    step = "sync";
  }
  int error = errno;
  if (::close(fd) != 0 && !step) {
    step = "close";
    error = errno;
  }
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
  return fs::symlink_status(file, ec).type() == fs::file_type::not_found;
}

Result<std::string> readRegularFile(const fs::path& file, std::size_t maxBytes) {
  auto in = openRegularFile(file, maxBytes);
  if (!in) return Failure{in.error()};
  const std::string tooLarge = "is larger than " + sizeText(maxBytes);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(in.value().fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure{std::string("cannot be read: ") + std::strerror(errno)};
    if (n == 0) return bytes;
    // The file may grow while it is read.
    if (std::size_t(n) > maxBytes - bytes.size()) return Failure{tooLarge};
    bytes.append(buffer, std::size_t(n));
  }
}

std::optional<std::string> whyNotRegularFile(const fs::path& file) {
  auto in = openRegularFile(file, SIZE_MAX);
  if (in) return std::nullopt;
  return in.error();
}

std::optional<std::string> whyNotNewOrRegularFile(const fs::path& target) { return whyNotReplaceable(target, true); }

std::optional<std::string> readFile(const fs::path& file) {
  if (isMissing(file)) return std::nullopt;
  auto bytes = readRegularFile(file);
  if (bytes) return std::move(bytes).value();
  Log::error("[AtomicFile] Could not read '" + file.string() + "': it " + bytes.error());
  return std::nullopt;
}

void restrictToOwner(const fs::path& file) {
  FileDescriptor in{::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) return;
  struct stat info {};
  if (::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 077) == 0) return;
  if (::fchmod(in.fd, 0600) == 0) {
    Log::warning("[AtomicFile] '" + file.string() + "' could be read by other users; it is now readable by its owner only");
  } else {
    Log::error("[AtomicFile] '" + file.string() + "' can be read by other users and could not be made owner-only: " +
               std::strerror(errno));
  }
}

AppendOutcome appendLine(const fs::path& file, std::string_view line) {
  // Read access too, for the last byte; non-blocking, so a FIFO or a device never holds the call.
  FileDescriptor out{::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600)};
  if (out.fd < 0) return errno == ELOOP || errno == EISDIR || errno == ENXIO ? AppendOutcome::NotARegularFile : AppendOutcome::Failed;
  struct stat info {};
  if (::fstat(out.fd, &info) != 0) return AppendOutcome::Failed;
  // A hard link shares its contents with a name elsewhere, which must not grow from here.
  if (!S_ISREG(info.st_mode) || info.st_nlink > 1) return AppendOutcome::NotARegularFile;
  std::string text;
  char last = '\n';
  if (info.st_size > 0 && ::pread(out.fd, &last, 1, info.st_size - 1) != 1) last = '\n';
  if (last != '\n') text = "\n";
  text += line;
  return writeAll(out.fd, text) ? AppendOutcome::Appended : AppendOutcome::Failed;
}

}  // namespace engine
