/*
 * Tries writeAtomically, readFile and removeStaleTemporaries on real files, each test in a
 * temporary folder of its own. A write goes to a temporary file that is then renamed over the
 * target, so the old content survives a failure. Most tests therefore list the folder afterwards
 * to see that no temporary file stayed behind. Failed writes return false and leave a log line,
 * which a Log::Capture opened before the call picks up.
 */
#include "engine/services/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/services/Log.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Everything in the folder except the named files: a left-over temporary file shows up here.
std::vector<std::string> strayFiles(const fs::path& folder, std::initializer_list<std::string> known) {
  // Only the folder itself is listed, not what lies below it, and subfolders count as entries too.
  // A known name that does not exist is no failure.
  std::vector<std::string> stray;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) stray.push_back(name);
  }
  return stray;
}

}  // namespace

TEST(AtomicFile, WritesNewFileAndReplacesOldOne) {
  test::TempFolder dir;
  const fs::path file = dir / "data.txt";
  ASSERT_TRUE(engine::writeAtomically(file, "first"));
  EXPECT_EQ(engine::readFile(file), "first");
  // The length of 7 is needed to get past the zero byte: built from the literal alone, the string
  // would end after "sec". The check shows that content is handled by length and not as a C
  // string.
  ASSERT_TRUE(engine::writeAtomically(file, std::string("sec\0ond", 7)));
  EXPECT_EQ(engine::readFile(file), std::string("sec\0ond", 7));
  EXPECT_TRUE(strayFiles(dir.path(), {"data.txt"}).empty());
}

TEST(AtomicFile, OwnerOnlyFileHasMode0600) {
  test::TempFolder dir;
  const fs::path file = dir / "secret.json";
  ASSERT_TRUE(engine::writeAtomically(file, "{}", engine::FileAccess::OwnerOnly));
  // The comparison is exact, so any permission for group or others fails it, as does a missing one
  // for the owner.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AtomicFile, DirectoryInTheWayFailsWithoutTemporaryFile) {
  test::TempFolder dir;
  const fs::path target = dir / "busy";
  fs::create_directory(target);
  // A file within the folder shows that the failed write leaves the contents alone, not just the
  // folder's name.
  fs::path inside = target / "keep.txt";
  ASSERT_TRUE(engine::writeAtomically(inside, "kept"));

  engine::Log::Capture log;
  EXPECT_FALSE(engine::writeAtomically(target, "new"));
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(engine::readFile(inside), "kept");
  EXPECT_TRUE(strayFiles(dir.path(), {"busy"}).empty());
  EXPECT_TRUE(log.contains("Could not write"));
}

// The rename would put the new file in place of whatever has the name: a FIFO or a device node
// there is left as it is; a link is replaced, and what it points to is never written.
TEST(AtomicFile, AFifoOrADeviceIsNeverReplacedAndALinkNeverFollowed) {
  struct Case {
    const char* name;
    // Puts the obstacle in place and returns false if the system does not allow it, in which case
    // the case is skipped. Only the link makes use of the outside path.
    bool (*plant)(const fs::path& target, const fs::path& outside);
    bool written;
  };
  const Case cases[] = {
      {"FIFO", [](const fs::path& target, const fs::path&) { return ::mkfifo(target.c_str(), 0600) == 0; }, false},
      {"device node",
       [](const fs::path& target, const fs::path&) { return ::mknod(target.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
       false},
      {"link to a file",
       [](const fs::path& target, const fs::path& outside) {
         std::ofstream(outside) << "outside";
         fs::create_symlink(outside, target);
         return true;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder dir;
    const fs::path target = dir / "shot.png";
    const fs::path outside = dir / "outside.txt";
    if (!c.plant(target, outside)) continue;  // no device nodes without the right to make them
    // symlink_status looks at the entry itself. With status, a link to a regular file would
    // already pass for one, and the check that the link was replaced would prove nothing.
    const fs::file_type before = fs::symlink_status(target).type();
    engine::Log::Capture log;
    EXPECT_EQ(engine::writeAtomically(target, "new"), c.written);
    if (c.written) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
      EXPECT_EQ(engine::readFile(target), "new");
      // Had the write gone through the link, this file would now hold "new".
      EXPECT_EQ(engine::readFile(outside), "outside");
    } else {
      EXPECT_EQ(fs::symlink_status(target).type(), before);
      ASSERT_EQ(log.lines().size(), 1u) << log.text();
      EXPECT_TRUE(log.contains("it is left as it is")) << log.text();
    }
    EXPECT_TRUE(strayFiles(dir.path(), {"shot.png", "outside.txt"}).empty());
  }
}

TEST(AtomicFile, MissingFolderFails) {
  test::TempFolder dir;
  engine::Log::Capture log;
  // The write does not create the folder it needs; the empty listing below would show it if it
  // did.
  EXPECT_FALSE(engine::writeAtomically(dir / "no-such-folder/file.txt", "x"));
  EXPECT_TRUE(log.contains("Could not write"));
  EXPECT_TRUE(strayFiles(dir.path(), {}).empty());
}

TEST(AtomicFile, ReadOnlyFolderKeepsOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  test::TempFolder dir;
  const fs::path folder = dir / "locked";
  fs::create_directory(folder);
  const fs::path file = folder / "data.txt";
  ASSERT_TRUE(engine::writeAtomically(file, "old"));
  // Without write permission no entry can be added or renamed in the folder, so the write must
  // fail, while the old file can still be read.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

  EXPECT_FALSE(engine::writeAtomically(file, "new"));
  EXPECT_EQ(engine::readFile(file), "old");
  EXPECT_TRUE(strayFiles(folder, {"data.txt"}).empty());
}

TEST(AtomicFile, ReadingMissingFileIsEmptyAndQuiet) {
  test::TempFolder dir;
  engine::Log::Capture log;
  // For reading, a file that is not there is an ordinary answer, an empty optional, so unlike a
  // failed write it logs nothing.
  EXPECT_FALSE(engine::readFile(dir / "absent").has_value());
  EXPECT_TRUE(log.lines().empty());
}

// A process id that is certainly gone: a child that has exited and been waited for.
static pid_t finishedProcess() {
  pid_t child = ::fork();
  // _exit ends the child at once, without running the exit handlers or flushing the output buffers
  // it copied from the test process. The parent then waits for it, because an exited child keeps
  // its process id until it has been waited for.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(AtomicFile, StaleTemporariesOfKilledWritesGoAndNothingElse) {
  test::TempFolder dir;
  const std::string gone = std::to_string(finishedProcess());
  // The parent of the test is a process that is running and is not this one, so its id stands for
  // another live writer.
  const std::string alive = std::to_string(::getppid());
  struct Case {
    std::string name;
    bool removed;
  };
  // A temporary is known by its full ending, .tmp. followed by a process id and a number: with the
  // number absent, backup.tmp stays even though its process is gone. Three entries are marked as
  // removed, which is the count expected below.
  const Case cases[] = {
      {"settings.json.tmp." + gone + ".0", true},
      {"savegame.sdata.tmp." + gone + ".17", true},
      {"savedata/DataSO_0.sdata.tmp." + gone + ".2", true},
      {"savegame.sdata.tmp." + alive + ".3", false},  // a write of another running game
      {"settings.json", false},
      {"notes.tmp.txt", false},
      {"backup.tmp." + gone, false},
      {"savedata/deeper/x.tmp." + gone + ".1", false},  // only the folder and the one below
  };
  for (const Case& c : cases) dir.write(c.name, "secret");
  // The name fits the pattern of a stale temporary, but it is a folder, and only files are to be
  // removed.
  fs::create_directory(dir / ("folder.tmp." + gone + ".4"));
  engine::Log::Capture log;
  EXPECT_EQ(engine::removeStaleTemporaries(dir.path()), 3);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(dir / ("folder.tmp." + gone + ".4")));
  EXPECT_TRUE(log.contains("removed 3 temporary files left by interrupted writes"));
  // A second pass finds nothing more to remove, so the first one took every match and the count
  // does not include files that were kept.
  EXPECT_EQ(engine::removeStaleTemporaries(dir.path()), 0);
}
