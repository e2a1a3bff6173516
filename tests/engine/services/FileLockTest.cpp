/*
 * Checks, on real files in a temporary folder, that a lock has one holder at a time, ends with its
 * holder and is refused on entries that are not regular files. Each test reads the outcome from
 * state() right after construction. Further locks on the same path act as probes; as temporaries
 * they are gone again at the end of their statement.
 */
#include "engine/services/FileLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "support/TempFolder.h"

namespace fs = std::filesystem;

using State = engine::FileLock::State;

TEST(FileLock, OneHolderAtATimeAndTheNextOnceItIsGone) {
  test::TempFolder dir;
  const fs::path file = dir / "running.lock";
  std::optional<engine::FileLock> first(std::in_place, file);
  EXPECT_EQ(first->state(), State::Held);
  EXPECT_EQ((fs::status(file).permissions() & fs::perms::all), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(engine::FileLock(file).state(), State::HeldElsewhere);
  // Destroying the object is what frees the lock; the optional allows that before the end of the
  // scope.
  first.reset();
  EXPECT_EQ(engine::FileLock(file).state(), State::Held);
}

// A game killed while it holds the lock leaves the file behind; the system has dropped the lock.
TEST(FileLock, TheFileOfAKilledHolderNeverBlocks) {
  test::TempFolder dir;
  const fs::path file = dir / "running.lock";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t holder = ::fork();
  if (holder == 0) {
    // The child keeps this lock while it sleeps in pause(). SIGKILL ends it without running the
    // destructor, so only the system can release the lock.
    engine::FileLock lock(file);
    char held = lock.state() == State::Held ? 'y' : 'n';
    (void)!::write(ready[1], &held, 1);
    ::pause();
    ::_exit(0);
  }
  char held = 0;
  // Blocks until the child has tried the lock, so the probe below cannot run too early.
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(engine::FileLock(file).state(), State::HeldElsewhere);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // waitpid() has returned, so the child's descriptors are closed and the next attempt cannot race
  // with its exit.
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(engine::FileLock(file).state(), State::Held);
}

// Whatever else sits at the name is never followed, blocked on or locked.
TEST(FileLock, APlantedEntryFailsWithoutBlocking) {
  struct Case {
    const char* name;
    void (*plant)(const fs::path& entry, const fs::path& outside);
  };
  const Case cases[] = {
      {"link", [](const fs::path& entry, const fs::path& outside) {
         std::ofstream(outside) << "x";
         fs::create_symlink(outside, entry);
       }},
      {"FIFO", [](const fs::path& entry, const fs::path&) { ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0); }},
      {"directory", [](const fs::path& entry, const fs::path&) { fs::create_directory(entry); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder dir;
    const fs::path entry = dir / "running.lock";
    const fs::path outside = dir / "outside";
    c.plant(entry, outside);
    engine::FileLock lock(entry);
    EXPECT_EQ(lock.state(), State::Failed);
    EXPECT_FALSE(lock.why().empty());
    // Only the link case creates this file. The probe runs while the refused lock object is still
    // alive.
    if (fs::exists(outside)) {
      // The link's target was not locked through it.
      EXPECT_EQ(engine::FileLock(outside).state(), State::Held);
    }
  }
}
