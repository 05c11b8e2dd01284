/*
 * Checks files of fixed-length records, which are numbered from 1 and stored back to back with
 * nothing between them. Each test prepares raw bytes on disk, opens them through FileServices,
 * works by record number and often compares the bytes after closing. Injected faults and the call
 * counter of the fake file layer cover limited access rights and the cost of long scans.
 */
#include <gtest/gtest.h>

#include "fakes/temp_dir.h"
#include "fakes/test_platform.h"
#include "support/error_messages.h"
#include "support/file_services.h"
#include "support/run_error.h"

namespace kaldo {
namespace {

using testing::ReadFile;
using testing::WriteFile;

class RecordFileTest : public ::testing::Test {
 protected:
  testing::TempDir dir;
  testing::TestPlatform test;
  FileServices files{test.files, test.environment};
  // Uses dir, so it has to be declared after it.
  std::string path = dir / "user01.dat";
};

TEST_F(RecordFileTest, AMissingFileIsCreatedEmpty) {
  RecordFile& file = files.OpenRecordFile(path, 49);
  EXPECT_EQ(file.RecordCount(), 0);
  files.CloseFile(file);
  EXPECT_TRUE(testing::Exists(path));
  EXPECT_EQ(ReadFile(path), "");
}

TEST_F(RecordFileTest, CountsWholeRecordsAndWritesOverTheTail) {
  // 100 bytes are two records of 49 and a tail of 2. The tail is not counted, and record 3 starts
  // at byte 98, over it, so the file ends at 3 * 49 = 147 bytes.
  WriteFile(path, std::string(100, 'a'));
  RecordFile& file = files.OpenRecordFile(path, 49);
  EXPECT_EQ(file.RecordCount(), 2);
  file.WriteRecord(3, std::string(49, 'c'));
  files.CloseFile(file);
  const std::string bytes = ReadFile(path);
  ASSERT_EQ(bytes.size(), 147u);
  EXPECT_EQ(bytes.substr(0, 98), std::string(98, 'a'));
  EXPECT_EQ(bytes.substr(98), std::string(49, 'c'));
}

TEST_F(RecordFileTest, ReadsPastTheEndAsZerosWithoutChangingTheFile) {
  WriteFile(path, std::string(49, 'a') + "xyz");
  RecordFile& file = files.OpenRecordFile(path, 49);
  // Record 2 has only three bytes on disk and is filled with NULs to 49. Record 9 lies wholly past
  // the end and is all NULs.
  EXPECT_EQ(file.ReadRecord(2), "xyz" + std::string(46, '\0'));
  EXPECT_EQ(file.ReadRecord(9), std::string(49, '\0'));
  files.CloseFile(file);
  // Still 49 + 3 bytes: the padding exists only in the returned text.
  EXPECT_EQ(ReadFile(path).size(), 52u);
}

TEST_F(RecordFileTest, ReplacesAnExistingRecordInPlace) {
  WriteFile(path, std::string(49, 'a') + std::string(49, 'b') + std::string(49, 'c'));
  RecordFile& file = files.OpenRecordFile(path, 49);
  EXPECT_EQ(file.ReadRecord(2), std::string(49, 'b'));
  file.WriteRecord(2, std::string(49, 'B'));
  // The record was read before the write, so a buffer that kept the earlier bytes would give
  // itself away here.
  EXPECT_EQ(file.ReadRecord(2), std::string(49, 'B'));
  files.CloseFile(file);
  EXPECT_EQ(ReadFile(path), std::string(49, 'a') + std::string(49, 'B') + std::string(49, 'c'));
}

TEST_F(RecordFileTest, RefusesRecordNumbersBelowOne) {
  RecordFile& file = files.OpenRecordFile(path, 89);
  for (std::int64_t n : {0, -1}) {
    try {
      file.ReadRecord(n);
      FAIL();
    } catch (const RunError& error) {
      EXPECT_EQ(error.number, kBadRecordNumber);
    }
    // Writing has to refuse the number as well, since record 0 would lie before the start of the
    // file.
    EXPECT_THROW(file.WriteRecord(n, std::string(89, 'x')), RunError);
  }
}

TEST_F(RecordFileTest, ScansManyRecordsWithFewSystemCalls) {
  const std::int64_t records = 40000;  // more than a 16-bit count holds
  std::string bytes;
  // The last byte of record n is the digit (n - 1) % 10, so a read that slips by one record is
  // noticed.
  for (std::int64_t i = 0; i < records; ++i) bytes += std::string(48, 'r') + static_cast<char>('0' + i % 10);
  WriteFile(path, bytes);
  RecordFile& file = files.OpenRecordFile(path, 49);
  const long before = test.files.Calls();
  ASSERT_EQ(file.RecordCount(), records);
  for (std::int64_t n = 1; n <= records; ++n) ASSERT_EQ(file.ReadRecord(n).back(), '0' + (n - 1) % 10);
  // 40000 reads in fewer than 100 file calls are possible only if one call fetches many records.
  EXPECT_LT(test.files.Calls() - before, 100);
  // The door's lookup: one pass, the record found where it is.
  const long beforeScan = test.files.Calls();
  // The first record ending in 9 is number 10. The result is a record number, which leaves 0 free
  // to mean not found.
  EXPECT_EQ(file.FindRecord([](std::string_view r) { return r.back() == '9'; }), 10);
  EXPECT_EQ(file.FindRecord([](std::string_view) { return false; }), 0);
  EXPECT_LT(test.files.Calls() - beforeScan, 100);
  // Appending after the scans must update both the count and what a read returns.
  file.WriteRecord(records + 1, std::string(49, 'n'));
  EXPECT_EQ(file.RecordCount(), records + 1);
  EXPECT_EQ(file.ReadRecord(records + 1), std::string(49, 'n'));
}

TEST_F(RecordFileTest, FallsBackToNarrowerAccess) {
  WriteFile(path, std::string(49, 'a'));
  // Only the first file call is refused, so opening has to try again with less access instead of
  // giving up.
  test.files.Inject({.error = kPathFileAccessError, .onCall = 1});
  RecordFile& file = files.OpenRecordFile(path, 49);
  EXPECT_EQ(file.RecordCount(), 1);
}

TEST_F(RecordFileTest, AReadOnlyFileOpensAndItsFirstWriteFails) {
  WriteFile(path, std::string(49, 'a'));
  // Read-write and write-only access refused; reading allowed.
  test.files.Inject({.error = kPathFileAccessError, .onCall = 1, .times = 2});
  RecordFile& file = files.OpenRecordFile(path, 49);
  EXPECT_EQ(file.ReadRecord(1), std::string(49, 'a'));
  try {
    // The missing write access shows up here and not at the open, so a caller that only reads
    // never meets it.
    file.WriteRecord(1, std::string(49, 'b'));
    FAIL();
  } catch (const RunError& error) {
    EXPECT_EQ(error.number, kPathFileAccessError);
  }
}

}  // namespace
}  // namespace kaldo
