/*
 * Checks the text display file: five heading lines, then one row per recent caller, newest first.
 * Entry builds stored records and Fields builds the same values as they should appear in a row, so
 * a test passes one to the writer through Write and the other to ExpectedTextRow. Besides whole
 * lines, the tests check screen columns with the colour codes removed, the choice between alias
 * and full name, the replacing of an older file, and what becomes of bytes a caller could use to
 * control the display.
 */
#include <gtest/gtest.h>

#include "bulletins/bulletin_expectations.h"
#include "bulletins/text_bulletin.h"
#include "bulletins/display_file_test_base.h"
#include "fakes/door_home.h"
#include "fakes/test_platform.h"

namespace kaldo {
namespace {

using testing::CrLfLines;
using testing::ReadFile;

RecentCaller Entry(const std::string& name, const std::string& alias, const std::string& uploads = "0") {
  RecentCaller e;
  StoreField(e.time, "21:07");
  StoreField(e.date, "12-22");
  StoreField(e.name, name);
  StoreField(e.alias, alias);
  StoreField(e.from, "Tulsa, OK");
  StoreField(e.node, "2");
  StoreField(e.baud, "57600");
  StoreField(e.uploads, uploads);
  StoreField(e.downloads, "0");
  StoreField(e.messages, "12");
  StoreField(e.graphics, "GR");
  return e;
}

testing::RowFields Fields(const std::string& who, const std::string& uploads = "0  ") {
  // who may have at most 20 characters: the subtraction is unsigned and would wrap to a huge
  // count. uploads is not padded here, so it must come in at its full width of 3, as in "-3 ".
  return {"21:07", "12-22", who + std::string(20 - who.size(), ' '), "Tulsa, OK           ", "2 ", "57600",
          uploads, "0  ", "12 ", "GR "};
}

class TextBulletinTest : public testing::DisplayFileTest {
 protected:
  std::vector<std::string> Write(const std::string& nameMode, const std::vector<RecentCaller>& entries) {
    run.config.lines.slots[3] = nameMode;
    run.config.lines.slots[5] = dir / "LASTCALL.BBS";
    run.recent.count = static_cast<int>(entries.size());
    // The record keeps the oldest call at index 0, so the last element passed in is the first row
    // of the file.
    for (std::size_t i = 0; i < entries.size(); ++i) run.recent.entries[i] = entries[i];
    WriteTextBulletin(run, services);
    return Written(dir / "LASTCALL.BBS");
  }
};

TEST_F(TextBulletinTest, WritesTheHeadingAndOneRowInTheAliasForm) {
  const auto lines = Write("ALIAS", {Entry("Ada Quimby", "NightOwl", "-3")});
  ASSERT_EQ(lines.size(), 6u);
  const auto heading = testing::ExpectedTextHeading(true);
  EXPECT_EQ(lines[0], heading[0]);
  EXPECT_EQ(lines[1].substr(0, 8), "@08@    ");
  EXPECT_NE(lines[1].find("KALDO"), std::string::npos);
  EXPECT_NE(lines[1].find("WC Trellow"), std::string::npos);
  EXPECT_EQ(lines[2], heading[2]);
  EXPECT_EQ(lines[3], heading[3]);
  // 78 columns of text and one colour code of 4 bytes.
  EXPECT_EQ(lines[3].size(), 82u);
  EXPECT_EQ(lines[4], heading[4]);
  EXPECT_EQ(lines[5], testing::ExpectedTextRow(Fields("NightOwl", "-3 ")));
  EXPECT_EQ(lines[5].size(), 155u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(bytes.find("\r\n\r\n"), std::string::npos);
}

TEST_F(TextBulletinTest, HeaderWordsAndBarsStandAtTheirScreenColumns) {
  const auto alias = Write("ALIAS", {Entry("Ada Quimby", "")});
  const std::string aliasHeader = testing::ScreenText(alias[3]);
  // This writes the same file again; alias is a copy of the earlier lines and is not affected.
  const std::string nameHeader = testing::ScreenText(Write("", {Entry("Ada Quimby", "")})[3]);
  const std::pair<const char*, std::pair<std::size_t, std::size_t>> words[] = {
      {"Time", {0, 0}},  {"Day", {6, 6}},   {"Name", {12, 12}}, {"From", {32, 35}}, {"Node", {51, 54}},
      {"Baud", {56, 59}}, {"Ups", {61, 64}}, {"Dns", {65, 68}},  {"Msgs", {69, 72}}};
  // Each pair holds the column in the alias form and in the full-name form. The latter has three
  // more blanks after "Name", so From moves from 32 to 35 and the words after it move along.
  for (const auto& [word, columns] : words) {
    EXPECT_EQ(aliasHeader.find(word), columns.first) << word;
    EXPECT_EQ(nameHeader.find(word), columns.second) << word;
  }
  EXPECT_EQ(aliasHeader.find("Grp"), 75u);
  EXPECT_EQ(nameHeader.rfind("Gr"), 77u);
  const std::string row = testing::ScreenText(alias[5]);
  ASSERT_EQ(row.size(), 79u);
  // Columns follow from the field widths: the time fills 0 to 4, a bar stands at 5, the date fills
  // 6 to 10, the next bar stands at 11, and the 20 characters of the name put one at 32.
  for (std::size_t column : {5, 11, 32, 53, 57, 63, 67, 71, 75}) EXPECT_EQ(row[column], '\xB3') << column;
  EXPECT_EQ(row[54], ' ');
  EXPECT_EQ(row.substr(12, 20), std::string(20, ' '));  // no alias: a blank name column
  EXPECT_EQ(testing::ScreenText(alias[2]).size(), 79u);
}

TEST_F(TextBulletinTest, AnyOtherNameModeShowsFullNames) {
  // The mode is compared exactly: other case, a trailing blank or an empty value all give full
  // names.
  for (const char* mode : {"alias", "Alias", "ALIAS ", ""}) {
    const auto lines = Write(mode, {Entry("Ada Quimby", "NightOwl")});
    EXPECT_EQ(lines[3], testing::ExpectedTextHeading(false)[3]) << mode;
    EXPECT_EQ(lines[5], testing::ExpectedTextRow(Fields("Ada Quimby"))) << mode;
  }
}

TEST_F(TextBulletinTest, ListsNewestFirstAndReplacesTheOldFileWhole) {
  testing::WriteFile(dir / "LASTCALL.BBS", std::string(20000, 'o'));
  const auto lines = Write("ALIAS", {Entry("a", "oldest"), Entry("b", "two"), Entry("c", "three"),
                                     Entry("d", "four"), Entry("e", "newest")});
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[5], testing::ExpectedTextRow(Fields("newest")));
  EXPECT_EQ(lines[9], testing::ExpectedTextRow(Fields("oldest")));
  // Looks for a run of eleven, because single o's also occur in the new rows, as in "oldest" and
  // "two".
  EXPECT_EQ(bytes.find('o' + std::string(10, 'o')), std::string::npos);
}

TEST_F(TextBulletinTest, CallersCannotSendDisplayCodesOrControlBytes) {
  RecentCaller hostile = Entry("@CLS@", "@0F@Boss\x07");
  StoreField(hostile.from, "\x1B[2J\r\nTulsa\x7F@");
  const auto lines = Write("ALIAS", {hostile});
  EXPECT_EQ(lines[5].size(), 155u);
  // Each "@" turns into "?" and each control byte, DEL included, into a blank. One byte replaces
  // one byte, so the fields keep their widths and the row stays 155 long.
  EXPECT_EQ(lines[5], testing::ExpectedTextRow({"21:07", "12-22", "?0F?Boss            ", " [2J  Tulsa ?       ",
                                                "2 ", "57600", "0  ", "0  ", "12 ", "GR "}));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x20) {
      // The CR LF pairs that end the lines are the sole control bytes allowed in the file.
      EXPECT_TRUE((c == '\r' && bytes[i + 1] == '\n') || (c == '\n' && bytes[i - 1] == '\r')) << i;
    }
  }
  EXPECT_EQ(testing::ScreenText(lines[5]).size(), 79u);
  // The name starts at byte 32: 4 for the first colour code, 5 for the time, 9 for a bar with its
  // two codes, 5 for the date and 9 for the next bar.
  EXPECT_EQ(Write("", {hostile})[5].substr(32, 20), "?CLS?" + std::string(15, ' '));
}

}  // namespace
}  // namespace kaldo
