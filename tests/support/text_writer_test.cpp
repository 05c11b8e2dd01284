/*
 * Checks the two ways of writing a text file. CreateTextWriter works on the target itself, whereas
 * CreateReplacingWriter leaves the earlier file readable until closing succeeds and then puts the
 * new content in its place. Lines are buffered and end in CR LF, so the moment of writing out
 * matters to both. The tests look at the disk before and after closing, after a failed write and
 * after files are abandoned.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "fakes/temp_dir.h"
#include "fakes/test_platform.h"
#include "support/error_messages.h"
#include "support/file_services.h"
#include "support/run_error.h"

namespace kaldo {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

class TextWriterTest : public ::testing::Test {
 protected:
  // Counts the direct entries of a directory, so a leftover replacement file would raise the
  // number.
  int FilesIn(const std::string& path) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(path), {}));
  }
  TempDir dir;
  testing::TestPlatform test;
  FileServices files{test.files, test.environment};
};

TEST_F(TextWriterTest, CutsEarlierContentOnlyAtTheFirstWriteOut) {
  const std::string path = dir / "b.txt";
  WriteFile(path, std::string(10000, 'x'));
  TextWriter& writer = files.CreateTextWriter(path);
  writer.WriteTextLine("abc");
  EXPECT_EQ(ReadFile(path).size(), 10000u);  // still buffered
  files.CloseFile(writer);
  EXPECT_EQ(ReadFile(path), "abc\r\n");

  WriteFile(path, "old");
  // Closing without having written a line still empties the file.
  files.CloseFile(files.CreateTextWriter(path));
  EXPECT_EQ(ReadFile(path), "");

  TextWriter& fresh = files.CreateTextWriter(dir / "new.txt");
  // The length is given because the text holds a NUL, at which a plain literal would stop.
  fresh.WriteTextLine(std::string("a\0\tb", 4));
  files.CloseFile(fresh);
  EXPECT_EQ(ReadFile(dir / "new.txt"), std::string("a\0\tb\r\n", 6));
}

TEST_F(TextWriterTest, ReplacingWriterShowsTheOldFileUntilClosed) {
  const std::string path = dir / "LASTCALL.BBS";
  WriteFile(path, "old bulletin\r\n");
  // An unusual mode, so that a replacement created with default rights would be noticed below.
  chmod(path.c_str(), 0640);
  TextWriter& writer = files.CreateReplacingWriter(path);
  for (int i = 0; i < 5000; ++i) writer.WriteTextLine("a line of the new bulletin");
  EXPECT_EQ(ReadFile(path), "old bulletin\r\n");
  files.CloseFile(writer);
  // Each line is 26 characters plus CR LF, 28 bytes in all.
  EXPECT_EQ(ReadFile(path).size(), 5000u * 28);
  struct stat info;
  stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST_F(TextWriterTest, ReplacingWriterFollowsASymbolicLink) {
  std::filesystem::create_directory(dir / "real");
  WriteFile(dir / "real/LASTCALL.BBS", "old");
  std::filesystem::create_symlink(dir / "real/LASTCALL.BBS", dir / "link.bbs");
  TextWriter& writer = files.CreateReplacingWriter(dir / "link.bbs");
  writer.WriteTextLine("new");
  files.CloseFile(writer);
  // The link must survive and its target take the new text; replacing the path as given would turn
  // the link into a plain file.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.bbs"));
  EXPECT_EQ(ReadFile(dir / "real/LASTCALL.BBS"), "new\r\n");
}

TEST_F(TextWriterTest, AFailedWriteLeavesTheEarlierFileAndNoReplacement) {
  const std::string path = dir / "LASTCALL.BBS";
  WriteFile(path, "old bulletin\r\n");
  for (bool partial : {false, true}) {
    // The fault goes by path text, so it strikes the replacement only as long as that file's path
    // also contains LASTCALL.
    test.files.Inject({.error = kDiskFull, .call = testing::FaultCall::Write, .pathContains = "LASTCALL",
                       .partialWrite = partial});
    TextWriter& writer = files.CreateReplacingWriter(path);
    writer.WriteTextLine("new");
    try {
      // The short line is still buffered, so the disk error appears at closing. The writer must
      // nonetheless be gone from the open files and its replacement removed.
      files.CloseFile(writer);
      FAIL();
    } catch (const RunError& error) {
      EXPECT_EQ(error.number, kDiskFull);
    }
    EXPECT_EQ(ReadFile(path), "old bulletin\r\n");
    EXPECT_EQ(FilesIn(dir.path()), 1);
    EXPECT_EQ(files.OpenFileCount(), 0u);
  }
}

TEST_F(TextWriterTest, AbandonedWritersKeepWhatWasWrittenOrVanish) {
  TextWriter& direct = files.CreateTextWriter(dir / "direct.txt");
  direct.WriteTextLine("kept");
  TextWriter& replacing = files.CreateReplacingWriter(dir / "shown.txt");
  replacing.WriteTextLine("never shown");
  // Abandoning writes out the buffered line of the direct writer but discards the replacing one,
  // whose content was never complete.
  files.AbandonAllFiles();
  EXPECT_EQ(ReadFile(dir / "direct.txt"), "kept\r\n");
  EXPECT_FALSE(testing::Exists(dir / "shown.txt"));
  EXPECT_EQ(FilesIn(dir.path()), 1);
}

}  // namespace
}  // namespace kaldo
