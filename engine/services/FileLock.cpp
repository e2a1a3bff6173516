/*
 * The constructor opens the file, checks its type and tries the lock once; the open descriptor
 * then carries the lock until the destructor closes it.
 */
#include "engine/services/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileLock::FileLock(const std::filesystem::path& file) {
  // O_NONBLOCK keeps a FIFO from stalling the open, and O_CLOEXEC keeps an exec'd program from
  // inheriting the lock.
  _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (_fd < 0) {
    _why = std::string("cannot be opened: ") + std::strerror(errno);
    return;
  }
  struct stat info {};
  if (::fstat(_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    _why = "is not a regular file";
    return;
  }
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
    _state = State::Held;
  } else if (errno == EWOULDBLOCK) {
    _state = State::HeldElsewhere;
  } else {
    _why = std::string("cannot be locked: ") + std::strerror(errno);
  }
}

FileLock::~FileLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace engine
