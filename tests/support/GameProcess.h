#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AtomicFile.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace test {

// The built game program in a process of its own, as a player's shell starts it, with what it
// writes to stderr kept in a file. The destructor kills a game still running.
class GameProcess {
 public:
  explicit GameProcess(const std::vector<std::string>& args) {
    std::vector<std::string> all{DIGFALL_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (_output / "stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~GameProcess() {
    if (_pid > 0 && !_exitCode) kill();
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return _pid > 0; }
  // The exit code once it ended (-1 when it was killed).
  int wait() {
    if (_exitCode) return *_exitCode;
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return *_exitCode;
  }
  // True once it has ended, without waiting for it.
  bool ended() {
    if (_exitCode) return true;
    int status = 0;
    if (::waitpid(_pid, &status, WNOHANG) != _pid) return false;
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
  }
  // As a power cut or kill -9 ends it: nothing of it runs after.
  void kill() {
    ::kill(_pid, SIGKILL);
    wait();
  }
  std::string errors() const { return engine::readFile(_output / "stderr").value_or(""); }

  // Runs the game to its end.
  static GameProcess run(const std::vector<std::string>& args) { return GameProcess(args, true); }

 private:
  GameProcess(const std::vector<std::string>& args, bool) : GameProcess(args) { wait(); }

  TempFolder _output;
  pid_t _pid = -1;
  std::optional<int> _exitCode;
};

}  // namespace test
