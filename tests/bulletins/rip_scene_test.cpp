/*
 * Checks the RIP display file byte for byte: fifty scene lines, a line that clears the screen,
 * then one row per recent caller. The fixture fills a run record, calls WriteRipScene and reads
 * the file back as lines, which the tests compare with literals kept here and with rows from
 * ExpectedRipRow. Beside the literals stands a small parser, RipSyntaxProblem, which judges the
 * scene lines by command layout, so that a mistake copied into both writer and literal can still
 * show. The last test feeds that parser broken lines to prove that it does object.
 */
#include <gtest/gtest.h>

#include <map>

#include "bulletins/bulletin_expectations.h"
#include "bulletins/rip_scene.h"
#include "bulletins/display_file_test_base.h"
#include "fakes/door_home.h"
#include "fakes/test_platform.h"

namespace kaldo {
namespace {

using testing::CrLfLines;
using testing::ReadFile;

const char* const kPixelRun[6] = {
    "!|X1W1X|X1M15|X0L2R|X1257|XCF0W|XCR0X|XDZ1E|XDZ2J|XEC4U|XER7Y|XEW8L|XEV7K|XE25A",
    "!|XE754|XEF1O|XEF1S|XEH39|XEM3N|XEN4F|XEN5L|XEN60|XEO6L|XEP6T|XEW68|XEW5M|XF54T",
    "!|XFD3T|XFE2Y|XFC29|XF91N|XET1K|XE31F|XCU17|XBR17|XBI17|XBC17|XC416|XCZ1I|XDY2M",
    "!|XDZ34|XDY4W|XDS6V|XE28F|XEG7A|XEG76|XEG4F|XEI3Y|XEJ3Z|XEK40|XEL3Z|XEL3W|XEL3W",
    "!|XEL3X|XEM3X|XEM3X|XEM3V|XEN3T|XEN3N|XEC2G|XEB2D|XE324|XE31T|XE61R|XEJ1H|XF119",
    "!|XFQ0U|XFU2I|XFS5A|XFX6R|XG37U|X3H0W|X3F0W|X2D0Y|X211C|X1Z1T|X212S|X1W3D|X1T4V",
};

// Scene lines that are fixed literals, by line number.
const std::map<int, std::string> kFixedLines = {
    {1, "!|1K|*|1B0K0A0200LC030F000F080700000F0700000K|w0015271610|W00|Y00000100"},
    {2, "!|1U863X00000000<><>|1B140K0200LC030F000F080700000F07000014|1U7W3S00000000<><>"},
    {3, "!|1B1O0P0200LC030F000F080700000F0700001O|1U7L3Q00000000<><>"},
    {4, "!|1B280U0200LC030F000F080700000F07000028|1U7B3N00000000<><>"},
    {5, "!|1B2S140200LC030F000F080700000F0700002S|1U703I00000000<><>"},
    {6, "!|1B3C1E0200LC030F000F080700000F0700003C|1U6T3D00000000<><>"},
    {7, "!|1B461Y0200LC030F000F080700000F07000046|1U6E3200000000<><>"},
    {8, "!|1B50280200LC040F000F080700000F07000050|1U5Z2W00000000<><>"},
    {9, "!|1B5K2I0200LC040F000F080700000F0700005K|1U5N2Q00000000<><>"},
    {10, "!|1B6E320200LC050F000F080700000F0700006E|1U572G00000000<><>"},
    {14, "!|1B5K0K02008000040F0F080700000F0700005K"},
    {39, "!|X1O6O|X1Q7B|X1U7A|X207C|X276F|X215L|#|#|#"},
    {40, "!|1K|*|1BH8140200M806000F0F080700080F070000H8|w0010271610|W00|Y01000400"},
    {42, "!|1B4G0K0200M806000F0B010900000F0700004G|Y00000100"},
    {43, "!|1UCQ0L00000000<>Trellow v1.0<>|1BHI0F0200M802000F0F080700000F070000HI"},
    {44, "!|1U061O00000000<><>|1B0P0A02008000000F0F080700000F0700000P"},
    {45, "!|1U0D1Q00000000<>Time<>|1U1E1Q00000000<>Date<>|1U311Q00000000<>Caller<>"},
    {46, "!|1U7O1Q00000000<>From<>|1UC51Q00000000<>Node<>|1UD61Q00000000<>Baud<>"},
    {47, "!|1UE71Q00000000<>Ups<>|1UEZ1Q00000000<>Dns<>|1UFV1Q00000000<>Msgs<>"},
    {48, "!|1UGU1Q00000000<>Grpx<>|w00051Z0802|w0005040702|w0006270M02|c05|Y02000400"},
};

// Accepts the base-36 digits RIPscrip uses, capitals only. An empty string passes, which is what
// lets commands without parameters, such as 1K and #, through.
bool IsMegaNum(const std::string& digits) {
  for (char c : digits) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

// Checks one scene line against the command layouts; returns what is wrong, or "".
std::string RipSyntaxProblem(const std::string& line) {
  if (line.rfind("!|", 0) != 0) return "does not begin with !|";
  // Parameter digits per command. For 1U and @ the number is a minimum, since free text follows
  // the digits; for the others it is exact. A command that is not in this table is reported as
  // unknown, so a new one in the scene needs an entry here.
  const std::map<std::string, int> digits = {{"1K", 0}, {"*", 0}, {"#", 0}, {"1B", 36}, {"1U", 12}, {"w", 10},
                                             {"Y", 8},  {"c", 2}, {"@", 4}, {"X", 4},   {"W", 2}};
  std::size_t at = 1;
  while (at < line.size()) {
    // at rests on the bar in front of the current command. In "!|c0B|X1W1X" it goes 1, 5, 11: the
    // first pass cuts out "c0B", the second finds no further bar, takes the rest and moves to the
    // end of the line, which stops the loop.
    const std::size_t next = line.find('|', at + 1);
    const std::string command = line.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    at = next == std::string::npos ? line.size() : next;
    // A leading 1 belongs to the name, so "1B1O0P..." is looked up as 1B, while "w0015271610" is
    // looked up as w.
    const std::string name = command.rfind("1", 0) == 0 ? command.substr(0, 2) : command.substr(0, 1);
    const auto layout = digits.find(name);
    if (layout == digits.end()) return "unknown command " + command;
    const std::string rest = command.substr(name.size());
    const bool hasText = name == "1U" || name == "@";
    // The length has to be checked before the digits: on a short command the substr below would
    // return what little there is, and IsMegaNum would accept it.
    if (hasText ? rest.size() < static_cast<std::size_t>(layout->second)
                : rest.size() != static_cast<std::size_t>(layout->second)) {
      return "wrong parameter digits in " + command;
    }
    if (!IsMegaNum(rest.substr(0, static_cast<std::size_t>(layout->second)))) return "not a MegaNum: " + command;
    if (name == "1U") {
      // Button text needs two "<>" marks around the label. The second search starts behind the
      // first mark, so an empty label, "<><>", passes with marks at 0 and 2.
      const std::string text = rest.substr(12);
      const auto first = text.find("<>");
      if (first == std::string::npos || text.find("<>", first + 2) == std::string::npos) return "button text " + command;
    }
  }
  return "";
}

class RipSceneTest : public testing::DisplayFileTest {
 protected:
  std::vector<std::string> Write(const std::string& label, int entries, const std::string& nameMode = "ALIAS") {
    run.config.lines.slots[3] = nameMode;
    run.config.lines.slots[4] = label;
    run.config.lines.slots[6] = dir / "LASTCALL.RIP";
    run.recent.count = entries;
    // Entries go in oldest first, so "Alias 1" sits at index 0 and ends up in the last row. The
    // other fields are left untouched, which is why the rows are expected to be blank apart from
    // the name.
    for (int i = 0; i < entries; ++i) {
      RecentCaller& e = run.recent.entries[static_cast<std::size_t>(i)];
      StoreField(e.name, "Name " + std::to_string(i + 1));
      StoreField(e.alias, "Alias " + std::to_string(i + 1));
    }
    WriteRipScene(run, services);
    return Written(dir / "LASTCALL.RIP");
  }
};

TEST_F(RipSceneTest, WritesTheFiftySceneLinesThenTheRows) {
  const auto lines = Write("Last Callers of the Board", 1);
  // Fifty scene lines, the "@CLS@" line and one row.
  ASSERT_EQ(lines.size(), 52u);
  // The table counts lines from 1 and the vector from 0, hence the shift by one.
  for (const auto& [number, text] : kFixedLines) EXPECT_EQ(lines[static_cast<std::size_t>(number - 1)], text) << number;
  for (int i = 0; i < 24; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(14 + i)], kPixelRun[i % 6]) << 15 + i;
  EXPECT_EQ(lines[40], "!|1U0B0B00000000<>Last Callers of the Board<>");
  EXPECT_EQ(lines[48], lines[49]);
  EXPECT_EQ(lines[50], "@CLS@");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

  // The lines with the door's own words keep the literals around them.
  EXPECT_EQ(lines[10].rfind("!|1B6Y3C0200M806000F0F080700000F0700006Y|Y04000800|1U4V2A00000000<>", 0), 0u);
  EXPECT_EQ(lines[10].substr(lines[10].size() - 6), "<>|c0B");
  EXPECT_EQ(lines[11].rfind("!|Y01000700|@6D05", 0), 0u);
  EXPECT_NE(lines[11].find("|@5Q5O"), std::string::npos);
  EXPECT_EQ(lines[11].substr(lines[11].size() - 14), "|c0D|Y02000400");
  EXPECT_EQ(lines[12].rfind("!|@4G7K", 0), 0u);
  EXPECT_EQ(lines[12].substr(lines[12].size() - 22), "|c00|X2E10|X3110|X3I0Z");
  EXPECT_EQ(lines[48].rfind("!|@4K8Y", 0), 0u);
  EXPECT_EQ(lines[48].substr(lines[48].size() - 6), "|#|#|#");
  std::string words;
  for (int n : {11, 12, 13, 49}) words += lines[static_cast<std::size_t>(n - 1)];
  EXPECT_NE(words.find("KALDO"), std::string::npos);
  EXPECT_NE(words.find("Trellow"), std::string::npos);

  for (int n = 1; n <= 50; ++n) EXPECT_EQ(RipSyntaxProblem(lines[static_cast<std::size_t>(n - 1)]), "") << n;
}

TEST_F(RipSceneTest, RowsUseTheirOwnLeadInsNewestFirst) {
  const auto lines = Write("Board", 5);
  ASSERT_EQ(lines.size(), 56u);
  const std::string blank5(5, ' '), blank3(3, ' ');
  const auto row = [&](const std::string& who) {
    return testing::ExpectedRipRow({blank5, blank5, who + std::string(20 - who.size(), ' '), std::string(20, ' '),
                                    "  ", blank5, blank3, blank3, blank3, blank3});
  };
  EXPECT_EQ(lines[51], row("Alias 5"));
  EXPECT_EQ(lines[55], row("Alias 1"));
  // The fields take 69 bytes, the bars 9 and the blank before the node 1, which makes 79 on
  // screen; 19 colour codes of 4 bytes add 76.
  EXPECT_EQ(lines[51].size(), 155u);
  // "Alias" is not the exact word "ALIAS", so full names are shown. The button headings stay the
  // same in both modes.
  const auto names = Write("Board", 2, "Alias");
  EXPECT_EQ(names[51], row("Name 2"));
  EXPECT_EQ(names[45], kFixedLines.at(46));
  EXPECT_NE(names[44].find("<>Caller<>"), std::string::npos);
}

TEST_F(RipSceneTest, TheBannerLabelIsWrittenAsStored) {
  EXPECT_EQ(Write("", 1)[40], "!|1U0B0B00000000<><>");
  // A bar and a "<>" inside the label come through unchanged, although both have a meaning in RIP
  // commands.
  EXPECT_EQ(Write("A|B<>C", 1)[40], "!|1U0B0B00000000<>A|B<>C<>");
}

TEST_F(RipSceneTest, ReplacesALongerFileWhole) {
  // The old file is far longer than the new one, so writing over its start alone would leave a
  // tail of r's.
  testing::WriteFile(dir / "LASTCALL.RIP", std::string(100000, 'r'));
  Write("Board", 1);
  EXPECT_EQ(bytes.find("rrrr"), std::string::npos);
  EXPECT_EQ(CrLfLines(bytes).size(), 52u);
}

// Every faulty line breaks one rule: no leading "!", a digit too few, lower-case digits, an
// unknown command, and a button with a single "<>".
TEST(RipSyntaxCheck, CatchesWhatIsWrong) {
  EXPECT_EQ(RipSyntaxProblem("!|c0B|X1W1X|#"), "");
  EXPECT_NE(RipSyntaxProblem("|c0B"), "");
  EXPECT_NE(RipSyntaxProblem("!|c0"), "");
  EXPECT_NE(RipSyntaxProblem("!|Xab12"), "");
  EXPECT_NE(RipSyntaxProblem("!|Q00"), "");
  EXPECT_NE(RipSyntaxProblem("!|1U0B0B00000000<>label"), "");
}

}  // namespace
}  // namespace kaldo
