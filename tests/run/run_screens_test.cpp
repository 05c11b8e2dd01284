/*
 * Runs the door inside the test process and looks at the last screen and the files it leaves when
 * configuration or drop file is missing, the caller is on the exclusion list, or the configuration
 * is too short. `Run` hands the door a terminal that keeps the latest screen, which `Row` and
 * `Attr` then read. The tests without the fixture call single steps that pass their results on
 * through one run context: the drop file is located, then read, and the caller's name is taken
 * from it last.
 */
#include <gtest/gtest.h>

#include "fakes/door_home.h"
#include "fakes/test_platform.h"
#include "run/drop_file.h"
#include "run/home_paths.h"
#include "run/run_door.h"
#include "run/run_end.h"
#include "support/run_error.h"
#include "support/error_messages.h"

namespace kaldo {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Whole runs in this process, in a door home, with the keyboard ending both boxes.
class RunScreensTest : public ::testing::Test {
 protected:
  RunScreensTest() : here(home.path()) {
    test.environment.values["WCNODEID"] = "2";
    test.terminal.outputIsTerminal = false;
  }
  // Runs the door and keeps its final screen.
  void Run() {
    // Set again for each run, since a run uses up keys and some tests run the door several times.
    test.keyboard.keys = 2;
    // Passes text output on to the recording terminal, so `test.terminal.output` still fills. Each
    // presented screen replaces the one before, which leaves the final one in `screen`.
    struct KeepingTerminal : Terminal {
      testing::RecordingTerminal& inner;
      ScreenCells& last;
      KeepingTerminal(testing::RecordingTerminal& t, ScreenCells& l) : inner(t), last(l) {}
      bool InputIsTerminal() override { return false; }
      bool OutputIsTerminal() override { return false; }
      void WriteOutput(const std::string& bytes) override { inner.WriteOutput(bytes); }
      void Present(const ScreenCells& cells) override { last = cells; }
    } terminal(test.terminal, screen);
    Platform platform{test.files, test.environment, terminal, test.keyboard, test.clock, test.speaker};
    EXPECT_EQ(RunDoor(platform), 0);
  }
  // Rows count from 1, but the returned string counts from 0, so column 1 is at index 0.
  std::string Row(int row) const {
    return std::string(screen.chars.begin() + ScreenCells::Index(row, 1),
                       screen.chars.begin() + ScreenCells::Index(row, 1) + 80);
  }
  std::uint8_t Attr(int row, int column) const { return screen.attrs[ScreenCells::Index(row, column)]; }
  // The text must not exceed 80 characters: the subtraction is unsigned, and a longer text would
  // ask for a gigantic string and throw. Tests that include a path check its length first.
  std::string Padded(const std::string& text) const { return text + std::string(80 - text.size(), ' '); }
  // Looks at the first speaker write alone. Nothing here clears the writes between runs, so ask
  // after the first run of a test.
  bool TunePlayed() const { return !test.speaker.writes.empty() && test.speaker.writes[0].value == 0xB6; }

  testing::DoorHome home;
  testing::ScopedWorkingDirectory here;
  testing::TestPlatform test;
  ScreenCells screen;
};

TEST_F(RunScreensTest, AMissingConfigurationIsShownInLightRed) {
  Run();
  EXPECT_TRUE(TunePlayed());
  EXPECT_EQ(Row(1), std::string(80, ' '));
  const std::string shown = "...... CONFIG FILE not found....> " + home.path() + "/KALDO.cfg";
  ASSERT_LE(shown.size(), 80u);
  EXPECT_EQ(Row(2), Padded(shown));
  EXPECT_EQ(Attr(2, 1), 0x0C);
  EXPECT_EQ(Attr(25, 80), 0x0C);  // the whole screen was cleared in light red
  EXPECT_EQ(test.files.Calls(), 0);  // no file was opened
  EXPECT_EQ(testing::Snapshot(home.path()).size(), 0u);
}

TEST_F(RunScreensTest, AMissingDropFileNamesItsPathAndALongPathMovesToRow3) {
  home.WriteConfig({"Y", home / "nodes/NODE"});
  Run();
  EXPECT_TRUE(TunePlayed());
  // The node number follows the configured prefix directly, then come a backslash and the file
  // name. The prefix nodes/NODE with node 2 gives nodes/NODE2\DOOR.SYS.
  EXPECT_EQ(Row(2), Padded("...... DOOR.SYS FILE not found....> " + home / "nodes/NODE2\\DOOR.SYS"));
  EXPECT_EQ(Attr(2, 1), 0x0C);

  // The label takes 36 columns. The slash, 30 letters, /NODE and 2\DOOR.SYS add 46, so with the
  // home path in front the line would pass 80 columns, and the whole path moves down a row.
  const std::string deep = home / std::string(30, 'd') + "/NODE";
  // The path by itself must still fit on one row, or the comparison with row 3 would fail for
  // another reason.
  ASSERT_LT(deep.size() + 10, 80u);
  home.WriteConfig({"Y", deep});
  Run();
  EXPECT_EQ(Row(2), Padded("...... DOOR.SYS FILE not found....> "));
  EXPECT_EQ(Row(3).substr(0, deep.size() + 10), deep + "2\\DOOR.SYS");
}

TEST_F(RunScreensTest, AListedCallerIsExcludedWithItsMessage) {
  home.WriteStandardConfig();
  testing::Caller caller;
  home.WriteDropFile("2", caller);
  WriteFile(home / "exclude.txt", "Somebody Else\r\n   Ada Quimby  \r\n");
  const auto before = testing::Snapshot(home.path());
  Run();
  EXPECT_EQ(Row(1), std::string(80, ' '));
  EXPECT_EQ(Row(2), Padded("  Excluding Ada Quimby from TRELLOW!"));
  EXPECT_EQ(Attr(2, 3), 0x07);
  // An excluded caller leaves no trace: neither the totals nor the recent list is created.
  EXPECT_EQ(testing::Snapshot(home.path()), before);
}

TEST_F(RunScreensTest, ExclusionMatchesTrimmedLinesExactly) {
  home.WriteStandardConfig();
  testing::Caller caller;
  home.WriteDropFile("2", caller);
  struct Case {
    std::string list;
    bool excluded;
  };
  // The whole line must equal the name once blanks and NULs at its ends are gone, with letter case
  // respected. A bare line feed and a last line without an ending work as well. The length of 16
  // keeps the NULs inside the literal.
  for (const Case& c : {Case{"ada quimby\r\n", false}, Case{std::string("\0 Ada Quimby \0\r\n", 16), true},
                        Case{"Ada Quimby Jr\r\n", false}, Case{"Ada\r\n", false}, Case{"", false},
                        Case{"\r\n\r\nAda Quimby", true}, Case{"Ada Quimby\n", true}}) {
    WriteFile(home / "exclude.txt", c.list);
    // Removed before each run, so that finding it afterwards means this run recorded the caller
    // and not an earlier one.
    std::filesystem::remove(home / "user01.dat");
    Run();
    EXPECT_EQ(testing::Exists(home / "user01.dat"), !c.excluded) << c.list;
  }
}

TEST_F(RunScreensTest, TheFirstMatchStopsTheReading) {
  home.WriteStandardConfig();
  testing::Caller caller;
  home.WriteDropFile("2", caller);
  // The match is the first line, and the rest makes the list far too long to arrive in one block.
  std::string list = "Ada Quimby\r\n";
  while (list.size() < 300 * 1024) list += "Another Caller\r\n";
  WriteFile(home / "exclude.txt", list);
  // Any read of the list after its first block fails the run.
  test.files.Inject({.error = kPathFileAccessError, .call = testing::FaultCall::Read,
                     .pathContains = "exclude", .skip = 1});
  Run();
  // A second read would have hit the injected error and printed a message, so empty output shows
  // that none took place.
  EXPECT_EQ(test.terminal.output, "");
  EXPECT_NE(Row(2).find("Excluding Ada Quimby"), std::string::npos);
}

TEST_F(RunScreensTest, AShortConfigurationIsAcceptedAndItsEmptyLinesUsedAsSuch) {
  // Two lines: the run records the call, then finds no bulletin path.
  home.WriteConfig({"Y", home / "nodes/NODE"});
  testing::Caller caller;
  home.WriteDropFile("2", caller);
  Run();
  // Both record files are written before the empty path ends the run, and they stay: one record of
  // 49 bytes and one of 89.
  EXPECT_EQ(ReadFile(home / "user01.dat").size(), 49u);
  EXPECT_EQ(ReadFile(home / "uss002.dat").size(), 89u);
  EXPECT_EQ(test.terminal.output.rfind("\r\nBad file name or number in module KALDOD   at address ", 0), 0u)
      << test.terminal.output;
}

TEST(ReportMissingFile, EndsTheRunWithTheColoursBackToGreyOnBlack) {
  testing::TestPlatform test;
  Services services(test.platform);
  // The run is ended by throwing `RunEnd`, so code after this call in the door's normal path is
  // not reached.
  EXPECT_THROW(ReportMissingFile(services, "...... DOOR.SYS FILE not found....> ", "/bbs/node2\\DOOR.SYS"), RunEnd);
  EXPECT_EQ(services.console.Attribute(), 0x07);
  // The text stays light red on the screen. Just the colour for later output has gone back to
  // grey.
  EXPECT_EQ(services.console.AttributeAt(2, 1), 0x0C);
  EXPECT_EQ(services.console.CursorRow(), 3);
}

TEST(LocateDropFile, AppendsTheNodeUnlessTheFlagIsExactlyN) {
  struct Case {
    std::string flag;
    bool nodeSet;
    std::string path;
  };
  for (const Case& c : {Case{"N", true, "/bbs/node\\DOOR.SYS"}, Case{"n", true, "/bbs/node12\\DOOR.SYS"},
                        Case{"N ", true, "/bbs/node12\\DOOR.SYS"}, Case{"", true, "/bbs/node12\\DOOR.SYS"},
                        Case{"Y", false, "/bbs/node\\DOOR.SYS"}}) {
    testing::TestPlatform test;
    if (c.nodeSet) test.environment.values["WCNODEID"] = "12";
    Services services(test.platform);
    RunContext run;
    run.config.lines.slots[0] = c.flag;
    run.config.lines.slots[1] = "/bbs/node";
    LocateDropFile(run, services);
    EXPECT_EQ(run.dropFilePath, c.path) << '"' << c.flag << '"';
  }
}

TEST(ReadDropFile, FindsTheFileWhateverItsLetterCase) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir / "bbs/node12");
  // The located path ends in \DOOR.SYS while the file on disk is door.sys below a forward slash,
  // so reading must bridge both differences. Its lines end in a bare line feed.
  WriteFile(dir / "bbs/node12/door.sys", testing::DropFileText({{10, "  Ada Quimby  "}}, "\n"));
  testing::TestPlatform test;
  test.environment.values["WCNODEID"] = "12";
  Services services(test.platform);
  RunContext run;
  run.config.lines.slots[1] = dir / "bbs/node";
  LocateDropFile(run, services);
  ReadDropFile(run, services);
  // Works on the line that `ReadDropFile` stored and leaves that line untrimmed, as the next
  // checks show.
  TakeCallerName(run);
  EXPECT_EQ(run.dropFile.Line(10), "  Ada Quimby  ");
  EXPECT_EQ(run.dropFile.Line(52), "Y");
  EXPECT_EQ(run.dropFile.Line(53), "");
  EXPECT_EQ(run.callerName, "Ada Quimby");
}

TEST(TakeCallerName, TrimsSpacesAndNulsButKeepsTabs) {
  // The length of 14 keeps both NULs in the literal. A line of blanks gives an empty name and no
  // error.
  for (auto [line, name] : {std::pair<std::string, std::string>{"\tAda", "\tAda"},
                            {std::string(" \0Ada Quimby\0 ", 14), "Ada Quimby"},
                            {"  ", ""}}) {
    RunContext run;
    run.dropFile.lines.slots[9] = line;
    TakeCallerName(run);
    EXPECT_EQ(run.callerName, name);
  }
}

TEST(BuildHomePaths, EndInExactlyOneSlash) {
  testing::TestPlatform test;
  Services services(test.platform);
  RunContext run;
  {
    // The root already ends in a slash, so none may be added. The block gives up this directory
    // before the next one is entered.
    testing::ScopedWorkingDirectory root("/");
    BuildHomePaths(run, services);
    EXPECT_EQ(run.configPath, "/KALDO.cfg");
  }
  testing::TempDir dir;
  testing::ScopedWorkingDirectory here(dir.path());
  // Uses the same context a second time, so each path from the root must be replaced, not
  // extended.
  BuildHomePaths(run, services);
  EXPECT_EQ(run.homeDir, dir.path() + "/");
  EXPECT_EQ(run.exclusionPath, dir / "exclude.txt");
  EXPECT_EQ(run.totalsPath, dir / "user01.dat");
  EXPECT_EQ(run.listPath, dir / "uss002.dat");
  EXPECT_EQ(run.mirrorPath, dir / "temp002.dat");
}

}  // namespace
}  // namespace kaldo
