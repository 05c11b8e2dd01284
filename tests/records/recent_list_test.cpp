/*
 * Checks the list of recent callers, a file of 89-byte records with the newest last. While it
 * holds fewer than five, a call adds a record at the end. From five on, the oldest make room, the
 * file is rewritten with five records, and a mirror file gets the same bytes. `Call` runs one
 * update, after which the tests compare both files with the list kept in the run context.
 */
#include <gtest/gtest.h>

#include "fakes/temp_dir.h"
#include "fakes/test_platform.h"
#include "records/recent_list.h"

namespace kaldo {
namespace {

using testing::ReadFile;
using testing::WriteFile;

class RecentListTest : public ::testing::Test {
 protected:
  RecentListTest() {
    run.listPath = dir / "uss002.dat";
    run.mirrorPath = dir / "temp002.dat";
    // A fixed date makes the month and day in the stored entry predictable.
    test.clock.today = {2026, 3, 7};
  }
  void Call(const std::string& name) {
    run.dropFile.lines.slots[9] = name;
    UpdateRecentList(run, services);
    EXPECT_EQ(services.files.OpenFileCount(), 0u);
  }
  // Sets the name alone. An entry made by an update also carries the date, so the two differ in
  // their bytes even for the same name.
  static std::string Entry(const std::string& name) {
    RecentCaller entry;
    StoreField(entry.name, name);
    return RecordBytes(entry);
  }
  // Slot 1 is the oldest entry shown and slot 5 the newest, while the array behind it counts from
  // 0.
  std::string Name(int slot) const {
    return TrimBlanks(FieldText(run.recent.entries[static_cast<std::size_t>(slot - 1)].name));
  }

  testing::TempDir dir;
  testing::TestPlatform test;
  Services services{test.platform};
  RunContext run;
};

TEST_F(RecentListTest, BuildsTheEntryFromTheDropFileCountsAndDate) {
  // The keys are drop file line numbers counted from 1, hence the n - 1 below.
  const std::map<int, std::string> lines = {{2, "115200"}, {4, "123"}, {10, "  A Very Long Caller Name Indeed"},
                                            {11, "Tulsa, OK"}, {20, "GR"}, {36, "Owl"}, {44, "21:07"}};
  for (const auto& [n, text] : lines) run.dropFile.lines.slots[static_cast<std::size_t>(n - 1)] = text;
  // These counts are wider than their three characters and lose their right end: 1000 becomes 100
  // and -100 becomes -10. The totals file, by contrast, keeps the last digits.
  run.counts = {.downloads = "-100", .uploads = "1000", .messages = "-3"};
  const std::string bytes = RecordBytes(NewRecentCaller(run, "03-07-2026"));
  ASSERT_EQ(bytes.size(), 89u);
  EXPECT_EQ(bytes.substr(0, 20), "  A Very Long Caller");
  EXPECT_EQ(bytes.substr(20, 20), "Owl" + std::string(17, ' '));
  EXPECT_EQ(bytes.substr(40, 20), "Tulsa, OK" + std::string(11, ' '));
  EXPECT_EQ(bytes.substr(60, 5), "11520");
  EXPECT_EQ(bytes.substr(65, 2), "12");
  EXPECT_EQ(bytes.substr(67, 5), "21:07");
  EXPECT_EQ(bytes.substr(72, 5), "03-07");
  EXPECT_EQ(bytes.substr(77, 3), "-3 ");
  EXPECT_EQ(bytes.substr(80, 3), "100");
  EXPECT_EQ(bytes.substr(83, 3), "-10");
  EXPECT_EQ(bytes.substr(86, 3), "GR ");
}

TEST_F(RecentListTest, AppendsBelowFiveWithoutTouchingTheMirror) {
  Call("first");
  EXPECT_EQ(ReadFile(run.listPath).size(), 89u);
  EXPECT_EQ(run.recent.count, 1);
  EXPECT_EQ(ReadFile(run.listPath).substr(72, 5), "03-07");  // from the system clock
  for (const char* name : {"second", "third", "fourth", "fifth"}) Call(name);
  EXPECT_EQ(run.recent.count, 5);
  EXPECT_EQ(Name(5), "fifth");
  EXPECT_EQ(ReadFile(run.listPath).size(), 445u);
  // The mirror is first written by a rotation, and five calls into an empty list do not cause one.
  EXPECT_FALSE(testing::Exists(run.mirrorPath));
}

TEST_F(RecentListTest, RotatesAtFiveAndMirrorsTheList) {
  std::string five;
  for (const char* name : {"one", "two", "three", "four", "five"}) five += Entry(name);
  WriteFile(run.listPath, five);
  // The old mirror has 801 bytes against 445 for the list, so the equality below also proves that
  // the leftover end is cut off.
  WriteFile(run.mirrorPath, std::string(89 * 9, 'x'));  // whatever an earlier rotation left
  Call("six");
  const std::string list = ReadFile(run.listPath);
  // The new entry is taken from memory because it carries the date, which `Entry("six")` would
  // lack.
  EXPECT_EQ(list, five.substr(89) + RecordBytes(run.recent.entries[4]));
  EXPECT_EQ(ReadFile(run.mirrorPath), list);
  EXPECT_EQ(run.recent.count, 5);
  EXPECT_EQ(Name(1), "two");
  EXPECT_EQ(Name(5), "six");
}

TEST_F(RecentListTest, AppendsOverAShortTailButLeavesItAtFive) {
  WriteFile(run.listPath, Entry("one") + "tail");
  Call("two");
  EXPECT_EQ(ReadFile(run.listPath), Entry("one") + ReadFile(run.listPath).substr(89));
  // 178 is exactly two records. Had the new one been added behind the tail, the size would be 89 +
  // 4 + 89 = 182.
  EXPECT_EQ(ReadFile(run.listPath).size(), 178u);
}

TEST_F(RecentListTest, KeepsTheNewestFiveOfALongerFile) {
  std::string seven;
  for (int k = 1; k <= 7; ++k) seven += Entry("call " + std::to_string(k));
  WriteFile(run.listPath, seven + "tail");
  // Of the seven old entries the last four stay, calls 4 to 7, and call 8 joins them. The file
  // shrinks from 627 bytes to 445.
  Call("call 8");
  EXPECT_EQ(ReadFile(run.listPath).size(), 445u);
  EXPECT_EQ(Name(1), "call 4");
  EXPECT_EQ(Name(5), "call 8");
  EXPECT_EQ(ReadFile(run.listPath).substr(0, 89), Entry("call 4"));
}

TEST_F(RecentListTest, OneCallerCallingSixTimesFillsTheList) {
  // Equal names are not merged, and the sixth call is the one that rotates and so writes the
  // mirror.
  for (int i = 0; i < 6; ++i) Call("Ada Quimby");
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(Name(slot), "Ada Quimby");
  EXPECT_EQ(ReadFile(run.mirrorPath), ReadFile(run.listPath));
}

}  // namespace
}  // namespace kaldo
