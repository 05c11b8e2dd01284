/*
 * Checks how one call changes the totals file, whose 49-byte records hold name, alias, messages,
 * uploads and downloads. Each test prepares the file, sends drop file values through `Call`, then
 * compares the returned counts and the bytes on disk. The counts say how much the totals grew
 * since the stored ones, while the record takes over the new totals. Between two calls in a test
 * the totals live in the file alone, because `Call` starts with a fresh run context.
 */
#include <gtest/gtest.h>

#include "fakes/temp_dir.h"
#include "fakes/test_platform.h"
#include "records/caller_totals.h"
#include "support/error_messages.h"
#include "support/run_error.h"

namespace kaldo {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// The order here is the record's: messages, uploads, downloads. `Call` takes uploads, downloads,
// messages, and since they are all strings a mix-up still compiles.
std::string TotalsRecord(const std::string& name, const std::string& alias, const std::string& messages,
                         const std::string& uploads, const std::string& downloads) {
  CallerTotals record;
  StoreField(record.name, name);
  StoreField(record.alias, alias);
  StoreField(record.messages, messages);
  StoreField(record.uploads, uploads);
  StoreField(record.downloads, downloads);
  return RecordBytes(record);
}

class CallerTotalsTest : public ::testing::Test {
 protected:
  // One call of `name` with the drop file's uploads, downloads and messages.
  CallCounts Call(const std::string& name, const std::string& uploads, const std::string& downloads,
                  const std::string& messages, const std::string& alias = "Owl") {
    RunContext run;
    run.totalsPath = path;
    run.dropFile.lines.slots[9] = name;
    run.dropFile.lines.slots[35] = alias;
    run.dropFile.lines.slots[27] = uploads;
    run.dropFile.lines.slots[28] = downloads;
    run.dropFile.lines.slots[51] = messages;
    // Just the copy used for the run is trimmed. The drop file slot keeps its blanks, and those
    // reach the record.
    run.callerName = TrimBlanks(name);
    UpdateCallerTotals(run, services);
    EXPECT_EQ(services.files.OpenFileCount(), 0u);
    return run.counts;
  }
  // Counts from 1: record 7 starts at byte 6 * 49 = 294. An n beyond the end of the file makes
  // `substr` throw or return a short piece.
  std::string Record(int n) { return ReadFile(path).substr(static_cast<std::size_t>(n - 1) * 49, 49); }

  // `path` is made from `dir`, and `services` from `test`, so the order of these members matters.
  testing::TempDir dir;
  std::string path = dir / "user01.dat";
  testing::TestPlatform test;
  Services services{test.platform};
};

TEST_F(CallerTotalsTest, ANewCallerIsAnnouncedAndStoredWithTheTotalsAsTheyStand) {
  const CallCounts counts = Call("Ada Quimby", "5", "12", "3");
  // The number in row 1 is how many records the file held before this caller was added.
  EXPECT_EQ(services.console.RowText(1).substr(0, 4), " 0  ");
  EXPECT_EQ(services.console.RowText(2), std::string(80, ' '));
  EXPECT_EQ(services.console.RowText(3).substr(0, 34), " New Caller to add to database... ");
  EXPECT_EQ(ReadFile(path), TotalsRecord("Ada Quimby", "Owl", "3", "5", "12"));
  // A new caller has no earlier total to compare with, so the counts are 0 although 5, 12 and 3
  // are stored.
  EXPECT_EQ(counts.downloads, "0");
  EXPECT_EQ(counts.uploads, "0");
  EXPECT_EQ(counts.messages, "0");
  // The second call shows only what it added.
  const CallCounts second = Call("Ada Quimby", "6", "12", "7");
  EXPECT_EQ(second.uploads, "1");
  EXPECT_EQ(second.downloads, "0");
  EXPECT_EQ(second.messages, "4");
  EXPECT_EQ(ReadFile(path), TotalsRecord("Ada Quimby", "Owl", "7", "6", "12"));
}

// Ada stands between other records, so a write at a wrong offset would damage a neighbour and show
// up below.
TEST_F(CallerTotalsTest, TheTypicalCallUpdatesRecordSeven) {
  std::string file;
  for (int k = 1; k <= 6; ++k) file += TotalsRecord("Caller " + std::to_string(k), "", "1", "1", "1");
  file += TotalsRecord("Ada Quimby", "Owl", "3", "5", "12");
  file += TotalsRecord("Zed", "", "0", "0", "0");
  WriteFile(path, file);
  const CallCounts counts = Call("Ada Quimby", "5", "14", "4");
  // Each count is new minus stored: downloads 14 - 12 = 2, uploads 5 - 5 = 0, messages 4 - 3 = 1.
  EXPECT_EQ(counts.downloads, "2");
  EXPECT_EQ(counts.uploads, "0");
  EXPECT_EQ(counts.messages, "1");
  EXPECT_EQ(Record(7), TotalsRecord("Ada Quimby", "Owl", "4", "5", "14"));
  EXPECT_EQ(ReadFile(path).substr(0, 6 * 49), file.substr(0, 6 * 49));
  EXPECT_EQ(Record(8), file.substr(7 * 49));
  EXPECT_EQ(services.console.RowText(1), std::string(80, ' '));  // no new-caller notice
}

TEST_F(CallerTotalsTest, ANewCallerAfterSevenRecordsBecomesRecordEight) {
  std::string file;
  for (int k = 1; k <= 7; ++k) file += TotalsRecord("Caller " + std::to_string(k), "", "0", "0", "0");
  WriteFile(path, file + "tail");  // a piece shorter than a record is written over
  Call("Ada Quimby", "0", "0", "0");
  EXPECT_EQ(services.console.RowText(1).substr(0, 4), " 7  ");
  // Before the call the file had 7 * 49 + 4 = 347 bytes. The new record starts at 343, over the
  // tail, and ends at 392.
  EXPECT_EQ(ReadFile(path).size(), 8u * 49);
  EXPECT_EQ(Record(8).substr(0, 10), "Ada Quimby");
}

TEST_F(CallerTotalsTest, CountsTheGrowthOfEachTotal) {
  struct Case {
    std::string stored, total, count, nowStored;
  };
  // Below 1000 the count is the plain difference, which may be negative: 5 - 10 = -5. From 1000 on
  // the record has room for the last three digits, so the count is the growth modulo 1000: 1003
  // after 998 gives 3 - 998 + 1000 = 5, and 12345 after 999 gives 345 - 999 + 1000 = 346. Empty or
  // unreadable text counts as 0.
  for (const Case& c : {Case{"3", "7", "4", "7  "}, Case{"12", "12", "0", "12 "}, Case{"10", "5", "-5", "5  "},
                        Case{"998", "1003", "5", "003"}, Case{"005", "1005", "0", "005"},
                        Case{"100", "1000", "900", "000"}, Case{"999", "12345", "346", "345"},
                        Case{"0", "40000", "0", "000"}, Case{"", "2", "2", "2  "},
                        Case{"x", "", "0", "0  "}, Case{"5", "-3", "-8", "-3 "}}) {
    WriteFile(path, TotalsRecord("Ada Quimby", "Owl", "0", c.stored, "0"));
    const CallCounts counts = Call("Ada Quimby", c.total, "0", "0");
    EXPECT_EQ(counts.uploads, c.count) << c.stored << " -> " << c.total;
    // Uploads start at byte 43, after 20 for the name, 20 for the alias and 3 for messages.
    EXPECT_EQ(Record(1).substr(43, 3), c.nowStored) << c.stored << " -> " << c.total;
  }
}

TEST_F(CallerTotalsTest, AGrowingActiveCallerIsCountedExactlyPast1000) {
  Call("Ada Quimby", "990", "0", "0");
  for (int total = 995; total <= 1030; total += 5) EXPECT_EQ(Call("Ada Quimby", std::to_string(total), "0", "0").uploads, "5");
  // The record holds 030 from the total of 1030, so 40000 gives 0 - 30 + 1000 = 970. Growth of
  // 1000 or more within one call comes out modulo 1000.
  EXPECT_EQ(Call("Ada Quimby", "40000", "0", "0").uploads, "970");
  EXPECT_EQ(Call("Ada Quimby", "40003", "0", "0").uploads, "3");
}

TEST_F(CallerTotalsTest, FindsNamesByTheirRecordedText) {
  const std::string longName = "Bartholomew Quintessa";  // 21 characters, stored as 20
  Call(longName + " III", "1", "1", "1");
  // The full name is longer than the field, so the search must compare the cut form. Otherwise
  // each call would add another record.
  const CallCounts again = Call(longName + " III", "2", "1", "1");
  EXPECT_EQ(again.uploads, "1");
  EXPECT_EQ(ReadFile(path).size(), 49u);
  // Blanks and NULs around the name, in the record or the drop file, still match.
  Call(std::string("\0  Ada Quimby  ", 15), "1", "1", "1");
  EXPECT_EQ(Call("Ada Quimby", "4", "1", "1").uploads, "3");
  // The update leaves the stored name as it was, with its NUL and blanks. The length of 15 is
  // given because a literal starting with NUL would otherwise make an empty string.
  EXPECT_EQ(Record(2).substr(0, 15), std::string("\0  Ada Quimby  ", 15));
  // Letter case counts: another caller.
  Call("ADA QUIMBY", "9", "9", "9");
  EXPECT_EQ(ReadFile(path).size(), 3u * 49);
}

TEST_F(CallerTotalsTest, UsesTheFirstOfTwoEqualRecordsAndKeepsTheStoredAlias) {
  const std::string second = TotalsRecord("Ada Quimby", "Other", "1", "1", "1");
  // The first record differs from the second in its leading blanks, yet both match the trimmed
  // name, and the earlier one wins.
  WriteFile(path, TotalsRecord("  Ada Quimby", "Owl", "1", "1", "1") + second);
  Call("Ada Quimby", "3", "1", "1", "NewAlias");
  EXPECT_EQ(Record(1), TotalsRecord("  Ada Quimby", "Owl", "1", "3", "1"));
  EXPECT_EQ(Record(2), second);
}

TEST_F(CallerTotalsTest, ATotalBeyond32BitsStopsTheRunBeforeAnythingIsWritten) {
  const std::string file = TotalsRecord("Ada Quimby", "Owl", "1", "1", "1");
  WriteFile(path, file);
  // The first two values lie one step outside the 32-bit range, at its upper and its lower end.
  for (const char* total : {"2147483648", "-2147483649", "1E20"}) {
    try {
      Call("Ada Quimby", total, "1", "1");
      ADD_FAILURE() << total;
    } catch (const RunError& error) {
      EXPECT_EQ(error.number, kOverflow);
    }
    EXPECT_EQ(ReadFile(path), file);
  }
  // Here the bad value is the messages total of an unknown caller, so the path that appends a
  // record must also check before it writes.
  EXPECT_THROW(Call("New Caller", "1", "1", "99999999999"), RunError);
  EXPECT_EQ(ReadFile(path), file);
}

}  // namespace
}  // namespace kaldo
