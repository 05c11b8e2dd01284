/*
 * Runs the whole door in-process against a test home and makes the writing of its two display
 * files go wrong: a directory that does not exist, an empty path, and a write that breaks off part
 * way. The tests check the message on the fake terminal and the files left on disk. The fixture
 * settles node 2 and its drop file, so a test has to write a configuration before it calls Run,
 * which expects status 0 even when the door reports an error.
 */
#include <gtest/gtest.h>

#include "fakes/door_home.h"
#include "fakes/test_platform.h"
#include "run/run_door.h"
#include "support/error_messages.h"

namespace kaldo {
namespace {

class DisplayFailuresTest : public ::testing::Test {
 protected:
  DisplayFailuresTest() : here(home.path()) {
    test.environment.values["WCNODEID"] = "2";
    home.WriteDropFile("2", testing::Caller{});
  }
  void Run() {
    // Set again for each run, because the last test runs the door five times on one platform.
    test.keyboard.keys = 2;
    EXPECT_EQ(RunDoor(test.platform), 0);
  }
  // Must stay declared before here: members are built in this order and the constructor passes
  // home.path() to here.
  testing::DoorHome home;
  testing::ScopedWorkingDirectory here;
  testing::TestPlatform test;
};

TEST_F(DisplayFailuresTest, AMissingDirectoryIsPathNotFoundAndLeavesNoTemporaryFile) {
  home.WriteConfig({"Y", home / "nodes/NODE", "", "ALIAS", "Board", home.BulletinPath(), home / "nowhere/LASTCALL.RIP"});
  Run();
  EXPECT_EQ(test.terminal.output.rfind("\r\nPath not found in module KALDOD   at address ", 0), 0u)
      << test.terminal.output;
  const auto files = testing::Snapshot(home.path());
  EXPECT_TRUE(files.count("disp/LASTCALL.BBS"));
  for (const auto& [name, bytes] : files) EXPECT_EQ(name.find(".kaldo-"), std::string::npos) << name;
}

TEST_F(DisplayFailuresTest, AnEmptyPathIsBadFileNameOrNumber) {
  home.WriteConfig({"Y", home / "nodes/NODE", "", "ALIAS", "Board", "", home.RipPath()});
  Run();
  EXPECT_EQ(test.terminal.output.rfind("\r\nBad file name or number in module KALDOD", 0), 0u);
  // The text file's path fails first, and the run ends there without going on to the RIP file.
  EXPECT_FALSE(testing::Exists(home.RipPath()));
}

TEST_F(DisplayFailuresTest, AWriteThatFailsPartWayLeavesTheEarlierFileAsItWas) {
  home.WriteStandardConfig();
  Run();
  for (const char* file : {"LASTCALL.BBS", "LASTCALL.RIP"}) {
    const auto before = testing::Snapshot(home / "disp");
    for (int error : {kDiskFull, kPathFileAccessError}) {
      test.terminal.output.clear();
      test.files.Inject({.error = error, .call = testing::FaultCall::Write, .pathContains = file,
                         .partialWrite = true});
      Run();
      EXPECT_TRUE(test.files.Fired());
      EXPECT_NE(test.terminal.output.find(ErrorMessage(error) + " in module KALDOD"), std::string::npos);
      const auto after = testing::Snapshot(home / "disp");
      // Just the failed file is compared: when the RIP write fails, this run has already replaced
      // the text file. The count of two shows that no temporary file stayed behind.
      EXPECT_EQ(after.at(file), before.at(file)) << file;
      EXPECT_EQ(after.size(), 2u) << file;
    }
  }
}

}  // namespace
}  // namespace kaldo
