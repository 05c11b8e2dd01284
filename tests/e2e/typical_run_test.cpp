/*
 * Runs the door once as a real process and compares the files it leaves with expected bytes. A
 * temporary home first gets a configuration, a drop file for node 2, seven totals records and a
 * full list of five calls. After the run the test reads back both data files, the temporary copy
 * of the list, the text bulletin and the RIP scene. The record files are compared whole, the two
 * display files line by line.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "bulletins/bulletin_expectations.h"
#include "e2e/door_process.h"
#include "records/record_layouts.h"

namespace kaldo {
namespace {

using testing::ReadFile;

// Longer text is cut to the width too, so a long value cannot shift the fields after it.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// One user01.dat record is 20 + 20 + 3 + 3 + 3 = 49 bytes, with no separator or line end.
std::string Totals(const std::string& name, const std::string& alias, const std::string& messages,
                   const std::string& uploads, const std::string& downloads) {
  const auto pad = Padded;
  return pad(name, 20) + pad(alias, 20) + pad(messages, 3) + pad(uploads, 3) + pad(downloads, 3);
}

// Only name and alias are padded here; the fields from f must come at full width for the record to
// be 89 bytes.
std::string ListRecord(const testing::RowFields& f, const std::string& name, const std::string& alias) {
  return Padded(name, 20) + Padded(alias, 20) + f.from + f.baud + f.node + f.time + f.date + f.messages + f.uploads +
         f.downloads + f.graphics;
}

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[8];
  std::strftime(text, sizeof text, "%m-%d", &local);
  return text;
}

// The typical call: node 2, a known caller as record 7 of user01.dat, a full
// list that rotates, aliases in the bulletins.
TEST(TypicalRun, WritesAllFiveFilesAsExpected) {
  testing::DoorHome home;
  home.WriteStandardConfig("ALIAS", "Last Callers of KALDO BBS");
  const testing::Caller caller = testing::TypicalCaller();
  home.WriteDropFile("2", caller);

  std::string totals;
  for (int k = 1; k <= 6; ++k) totals += Totals("Caller " + std::to_string(k), "", "1", "1", "1");
  totals += Totals("Ada Quimby", "NightOwl", "3", "5", "12");
  testing::WriteFile(home / "user01.dat", totals);

  std::vector<testing::RowFields> old;
  std::string list;
  for (int k = 1; k <= 5; ++k) {
    const std::string who = "Old " + std::to_string(k);
    old.push_back({"10:0" + std::to_string(k), "12-2" + std::to_string(k), who + std::string(20 - who.size(), ' '),
                   "Elsewhere           ", "3 ", "9600 ", "1  ", "2  ", "3  ", "NG "});
    list += ListRecord(old.back(), "Name " + std::to_string(k), who);
  }
  testing::WriteFile(home / "uss002.dat", list);

  const auto result = testing::RunDoorProcess(home, "2");
  ASSERT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.output, "");

  EXPECT_EQ(ReadFile(home / "user01.dat"), totals.substr(0, 6 * 49) + Totals("Ada Quimby", "NightOwl", "4", "5", "14"));

  // The counts are what this call added to the stored totals: uploads 5 - 5 = 0, downloads 14 - 12
  // = 2, messages 4 - 3 = 1.
  const testing::RowFields call = {"21:07", Today(), "NightOwl            ", "Tulsa, OK           ", "2 ",
                                   "57600", "0  ",   "2  ",                 "1  ",                 "GR "};
  // Cutting the first 89 bytes drops the oldest of the five calls, so the list stays at 5 * 89 =
  // 445 bytes.
  const std::string newList = list.substr(89) + ListRecord(call, "Ada Quimby", "NightOwl");
  EXPECT_EQ(ReadFile(home / "uss002.dat"), newList);
  EXPECT_EQ(ReadFile(home / "temp002.dat"), newList);

  const auto bulletin = testing::CrLfLines(ReadFile(home.BulletinPath()));
  ASSERT_EQ(bulletin.size(), 10u);
  const auto heading = testing::ExpectedTextHeading(true);
  for (int i : {0, 2, 3, 4}) EXPECT_EQ(bulletin[static_cast<std::size_t>(i)], heading[static_cast<std::size_t>(i)]);
  EXPECT_EQ(bulletin[5], testing::ExpectedTextRow(call));
  for (int k = 2; k <= 5; ++k) {
    EXPECT_EQ(bulletin[static_cast<std::size_t>(11 - k)], testing::ExpectedTextRow(old[static_cast<std::size_t>(k - 1)]));
  }

  const auto scene = testing::CrLfLines(ReadFile(home.RipPath()));
  ASSERT_EQ(scene.size(), 56u);
  EXPECT_EQ(scene[40], "!|1U0B0B00000000<>Last Callers of KALDO BBS<>");
  EXPECT_EQ(scene[50], "@CLS@");
  EXPECT_EQ(scene[51], testing::ExpectedRipRow(call));
  EXPECT_EQ(scene[55], testing::ExpectedRipRow(old[1]));
}

}  // namespace
}  // namespace kaldo
