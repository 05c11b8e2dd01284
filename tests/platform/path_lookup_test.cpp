/*
 * Checks how DOS-style names and errors map onto a POSIX system. The path tests build small trees
 * in a temporary directory and look names up in another case or with backslashes. The others cover
 * what counts as an existing file, which run error each errno becomes, and how the lock excludes a
 * second holder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "fakes/temp_dir.h"
#include "platform/posix/errno_mapping.h"
#include "platform/posix/path_lookup.h"
#include "platform/posix/posix_file_system.h"
#include "support/error_messages.h"

namespace kaldo {
namespace {

TEST(ResolvePath, FindsNamesRegardlessOfCaseAndTakesBackslashes) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir / "bbs/Node12");
  testing::WriteFile(dir / "bbs/Node12/door.sys", "x");
  EXPECT_EQ(ResolvePath(dir.path() + "/bbs/node12\\DOOR.SYS"), dir / "bbs/Node12/door.sys");
  EXPECT_EQ(ResolvePath(dir.path() + "\\BBS\\NODE12\\Door.Sys"), dir / "bbs/Node12/door.sys");
  // A name that does not exist keeps the case it was written in.
  EXPECT_EQ(ResolvePath(dir.path() + "/bbs/node12\\user01.dat"), dir / "bbs/Node12/user01.dat");
  // The exact name wins; otherwise the first match in byte order.
  testing::WriteFile(dir / "bbs/Node12/DOOR.SYS", "y");
  EXPECT_EQ(ResolvePath(dir.path() + "/bbs/node12/DOOR.SYS"), dir / "bbs/Node12/DOOR.SYS");
  // Both spellings now exist and neither is exact, so DOOR.SYS wins: 'D' (0x44) sorts before 'd'
  // (0x64).
  EXPECT_EQ(ResolvePath(dir.path() + "/bbs/node12/Door.sys"), dir / "bbs/Node12/DOOR.SYS");
}

TEST(ResolvePath, KeepsRelativePathsRelative) {
  testing::TempDir dir;
  testing::WriteFile(dir / "KALDO.cfg", "x");
  // Declared after dir, so it is destroyed first and the working directory is restored before the
  // tree is removed.
  testing::ScopedWorkingDirectory here(dir.path());
  EXPECT_EQ(ResolvePath("kaldo.CFG"), "KALDO.cfg");
  // Nothing here exists, yet the backslash still becomes a slash.
  EXPECT_EQ(ResolvePath("sub\\x"), "sub/x");
  EXPECT_EQ(ResolvePath(""), ".");
}

TEST(PosixFileSystem, ExistsMeansARegularFileOrALinkToOne) {
  testing::TempDir dir;
  PosixFileSystem files;
  testing::WriteFile(dir / "real.txt", "x");
  std::filesystem::create_symlink(dir / "real.txt", dir / "link.txt");
  std::filesystem::create_symlink(dir / "gone.txt", dir / "dangling.txt");
  std::filesystem::create_directory(dir / "folder");
  EXPECT_TRUE(files.FileExists(dir / "REAL.TXT"));
  EXPECT_TRUE(files.FileExists(dir / "link.txt"));
  EXPECT_FALSE(files.FileExists(dir / "dangling.txt"));
  EXPECT_FALSE(files.FileExists(dir / "folder"));
  // Wildcards match without regard to case, here real.txt; f* below matches only the directory,
  // which does not count.
  EXPECT_TRUE(files.FileExists(dir / "R*.t?t"));
  EXPECT_FALSE(files.FileExists(dir / "f*"));
}

TEST(RunErrorFromErrno, MapsByMeaning) {
  struct Case {
    int error;
    FileCall call;
    bool directoryExists;
    int run;
  };
  // ENOENT alone is ambiguous: on Open, directoryExists decides between a missing file and a
  // missing path, while on Create it means the path even with that flag true.
  for (const Case& c : {Case{ENOENT, FileCall::Open, true, kFileNotFound},
                        Case{ENOENT, FileCall::Open, false, kPathNotFound},
                        Case{ENOENT, FileCall::Create, true, kPathNotFound},
                        Case{ENOTDIR, FileCall::Open, true, kPathNotFound},
                        Case{EACCES, FileCall::Open, true, kPathFileAccessError},
                        Case{EROFS, FileCall::Write, true, kPathFileAccessError},
                        Case{EWOULDBLOCK, FileCall::Other, true, kPermissionDenied},
                        Case{ENOSPC, FileCall::Write, true, kDiskFull},
                        Case{EDQUOT, FileCall::Write, true, kDiskFull},
                        Case{EFBIG, FileCall::Write, true, kDiskFull},
                        Case{EMFILE, FileCall::Open, true, kTooManyFiles},
                        Case{ENAMETOOLONG, FileCall::Open, true, kBadFileName},
                        Case{EIO, FileCall::Read, true, kPathFileAccessError},
                        Case{EIO, FileCall::Write, true, kPathFileAccessError}}) {
    EXPECT_EQ(RunErrorFromErrno(c.error, c.call, c.directoryExists), c.run) << c.error;
  }
}

TEST(PosixFileSystem, LockIsExclusiveAndTimesOut) {
  testing::TempDir dir;
  PosixFileSystem files;
  FileHandle first = -1, second = -1;
  ASSERT_EQ(files.Lock(dir / "kaldo.lck", 30, first), 0);
  // A timeout of 0 gives up at once. Both attempts come from one process, so the lock must belong
  // to the handle; POSIX record locks, owned by the process, would let the second succeed.
  EXPECT_EQ(files.Lock(dir / "kaldo.lck", 0, second), kPermissionDenied);
  files.Close(first);
  // Closing the first handle is all it takes to release the lock.
  EXPECT_EQ(files.Lock(dir / "kaldo.lck", 0, second), 0);
  files.Close(second);
}

}  // namespace
}  // namespace kaldo
