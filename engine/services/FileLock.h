#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An exclusive advisory lock (flock) on a file, held while this object lives, so only one process
// at a time uses what the file stands for (a data folder). The system drops the lock when the
// process ends however it ends, so the file a killed process leaves behind never blocks the next.
class FileLock {
 public:
  enum class State {
    Held,
    HeldElsewhere,  // another process holds it
    Failed,         // the file could not be made or locked: why() says why
  };

  // Creates the file (owner-only) when it is missing; never follows a link, never blocks.
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return _state; }
  const std::string& why() const { return _why; }

 private:
  int _fd = -1;
  State _state = State::Failed;
  std::string _why;
};

}  // namespace engine
