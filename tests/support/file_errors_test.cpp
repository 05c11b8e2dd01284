/*
 * Checks which error numbers the file services raise and which calls stay silent. Bad paths and
 * injected device faults must surface as RunError, whereas existence probes and deletes must
 * return normally whatever the path. The fixture runs FileServices on a fake platform layer but
 * inside a real temporary directory, so results can also be checked on disk.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fakes/temp_dir.h"
#include "fakes/test_platform.h"
#include "support/error_messages.h"
#include "support/file_services.h"
#include "support/run_error.h"

namespace kaldo {
namespace {

class FileErrorsTest : public ::testing::Test {
 protected:
  // Turns a thrown RunError into its number and gives 0 when nothing is thrown, so a 0 in a table
  // of expectations means success. Other exceptions pass through and fail the test.
  int ErrorOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const RunError& error) {
      return error.number;
    }
    return 0;
  }
  testing::TempDir dir;
  testing::TestPlatform test;
  FileServices files{test.files, test.environment};
};

TEST_F(FileErrorsTest, OpenOperationsGiveTheMappedErrors) {
  struct Case {
    std::string path;
    int reader, writer, records;
  };
  const std::vector<Case> cases = {
      {dir / "no-such-dir/file.txt", kPathNotFound, kPathNotFound, kPathNotFound},
      {dir / "missing.txt", kFileNotFound, 0, 0},
      {"", kBadFileNameOrNumber, kBadFileNameOrNumber, kBadFileNameOrNumber},
      {dir / "bad\x01name.txt", kBadFileName, kBadFileName, kBadFileName},
      {dir / "*.txt", kBadFileName, kBadFileName, kBadFileName},
      {"C:\\KALDO.cfg", kBadFileName, kBadFileName, kBadFileName},
      {dir / std::string(300, 'n'), kBadFileName, kBadFileName, kBadFileName},
      {dir.path(), kPathFileAccessError, kPathFileAccessError, kPathFileAccessError},
  };
  for (const Case& c : cases) {
    // The reader has to come first: for missing.txt it expects kFileNotFound, and the writer and
    // record file after it may create that file.
    EXPECT_EQ(ErrorOf([&] { files.OpenTextReader(c.path); }), c.reader) << c.path;
    EXPECT_EQ(ErrorOf([&] { files.CreateTextWriter(c.path); }), c.writer) << c.path;
    EXPECT_EQ(ErrorOf([&] { files.OpenRecordFile(c.path, 49); }), c.records) << c.path;
    // Successful opens leave their files open; dropping them here lets the next case start with
    // none.
    files.AbandonAllFiles();
  }
}

TEST_F(FileErrorsTest, DeviceFaultsReachTheStageAsRunErrors) {
  testing::WriteFile(dir / "user01.dat", std::string(49, 'a'));
  for (int error : {kDiskFull, kPathFileAccessError, kPermissionDenied}) {
    // The file holds one record, so writing record 2 would extend it, and reading record 1 stays
    // within it. Both must pass on the injected number unchanged.
    RecordFile& file = files.OpenRecordFile(dir / "user01.dat", 49);
    test.files.Inject({.error = error, .call = testing::FaultCall::Write, .pathContains = "user01"});
    EXPECT_EQ(ErrorOf([&] { file.WriteRecord(2, std::string(49, 'b')); }), error);
    test.files.Inject({.error = error, .call = testing::FaultCall::Read, .pathContains = "user01"});
    EXPECT_EQ(ErrorOf([&] { file.ReadRecord(1); }), error);
    files.CloseFile(file);
  }
}

TEST_F(FileErrorsTest, ProbesNeverFail) {
  testing::WriteFile(dir / ".hidden", "x");
  EXPECT_TRUE(files.FileExists(dir / ".hidden"));
  EXPECT_FALSE(files.FileExists(dir.path()));
  EXPECT_FALSE(files.FileExists(""));
  EXPECT_FALSE(files.FileExists(dir / "missing/x"));
  // The existence probe takes wildcards, unlike the open calls. The lone entry .hidden is enough
  // for "*" to match, and "*.zip" finds nothing.
  EXPECT_TRUE(files.FileExists(dir / "*"));
  EXPECT_FALSE(files.FileExists(dir / "*.zip"));
  files.DeleteFile(dir / "missing.txt");
  files.DeleteFile("");
  // Deleting a directory is silently ignored, which the check below confirms.
  files.DeleteFile(dir.path());
  EXPECT_TRUE(testing::Exists(dir.path()));
}

TEST_F(FileErrorsTest, EnvironmentNamesAreChecked) {
  test.environment.values["WCNODEID"] = "12";
  EXPECT_EQ(files.EnvironmentValue("WCNODEID"), "12");
  // Names are case-sensitive, and an unset one reads as empty instead of raising an error.
  EXPECT_EQ(files.EnvironmentValue("wcnodeid"), "");
  // An empty name, or one with a blank or an equals sign, is refused outright.
  for (const char* bad : {"", "A B", "A=B"}) {
    EXPECT_EQ(ErrorOf([&] { files.EnvironmentValue(bad); }), kIllegalFunctionCall) << bad;
  }
}

TEST_F(FileErrorsTest, CloseAllFilesClosesWhatIsOpen) {
  files.OpenRecordFile(dir / "a.dat", 49);
  TextWriter& writer = files.CreateTextWriter(dir / "b.txt");
  writer.WriteTextLine("line");
  EXPECT_EQ(files.OpenFileCount(), 2u);
  files.CloseAllFiles();
  EXPECT_EQ(files.OpenFileCount(), 0u);
  // The line reaches the disk through CloseAllFiles alone, as the writer was never closed by
  // itself.
  EXPECT_EQ(testing::ReadFile(dir / "b.txt"), "line\r\n");
}

}  // namespace
}  // namespace kaldo
