/*
 * Runs the built door as a separate process in cases where it should stop before recording
 * anything: no configuration, no drop file for its node, no caller name, or a caller on the
 * exclude list. The fixture compares snapshots of the home from before and after the run. Two
 * further tests run the door to its end, to show which unusual input does not stop it.
 */
#include <gtest/gtest.h>

#include "e2e/door_process.h"

namespace kaldo {
namespace {

using testing::Caller;
using testing::DoorHome;
using testing::Snapshot;

// Every early end: exit status 0, nothing on standard output, and not one
// file created or changed.
class EarlyEndsTest : public ::testing::Test {
 protected:
  void ExpectNothingChanged(const std::string& node = "2") {
    const auto before = Snapshot(home.path());
    const auto result = testing::RunDoorProcess(home, node);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(Snapshot(home.path()), before);
  }
  void WriteEarlierRun() {
    // One record's length each, 49 and 89 bytes, with filler inside, so that any rewriting by the
    // door would show in the snapshot.
    testing::WriteFile(home / "user01.dat", std::string(49, 'u'));
    testing::WriteFile(home / "uss002.dat", std::string(89, 'l'));
    testing::WriteFile(home.BulletinPath(), "old bulletin\r\n");
  }
  DoorHome home;
};

TEST_F(EarlyEndsTest, MissingConfiguration) {
  WriteEarlierRun();
  ExpectNothingChanged();
}

TEST_F(EarlyEndsTest, MissingDropFile) {
  home.WriteStandardConfig();
  WriteEarlierRun();
  // A drop file exists, but for node 3, while the door runs as node 2; it must not pick up another
  // node's caller.
  home.WriteDropFile("3", Caller{});
  ExpectNothingChanged("2");
}

TEST_F(EarlyEndsTest, EmptyCallerName) {
  home.WriteStandardConfig();
  WriteEarlierRun();
  // Three ways to have no name: blanks mixed with NUL bytes, a file that breaks off after four
  // lines, and an empty file. The length 6 is given because a plain literal would end at its first
  // NUL.
  for (const std::string& drop :
       {testing::DropFileText({{10, std::string(" \0 \0  ", 6)}}), std::string("COM1:\r\n57600\r\n8\r\n2\r\n"),
        std::string()}) {
    home.WriteDropFile("2", drop);
    ExpectNothingChanged();
  }
}

TEST_F(EarlyEndsTest, ListedCaller) {
  home.WriteStandardConfig();
  WriteEarlierRun();
  home.WriteDropFile("2", Caller{});
  testing::WriteFile(home / "exclude.txt", "Ada Quimby\n");
  ExpectNothingChanged();
}

TEST(DoorProcess, ReadsADropFileWithLineFeedEndsAndIgnoresArguments) {
  DoorHome home;
  home.WriteStandardConfig();
  Caller caller;
  home.WriteDropFile("5", testing::DropFileText(caller.DropLines(), "\n"));
  const auto result = testing::RunDoorProcess(home, "5", "kk", {"-h", "--reset", "/dev/null"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(testing::ReadFile(home / "user01.dat").substr(0, 20), "Ada Quimby          ");
  EXPECT_EQ(testing::ReadFile(home / "uss002.dat").size(), 89u);
}

TEST(DoorProcess, AnInputAtItsEndCountsAsNoKeyAndTheCallIsRecorded) {
  DoorHome home;
  home.WriteStandardConfig();
  home.WriteDropFile("2", Caller{});
  const auto result = testing::RunDoorProcess(home, "2", "");
  EXPECT_EQ(result.exitStatus, 0);
  // 89 bytes is one record: the call was listed once.
  EXPECT_EQ(testing::ReadFile(home / "uss002.dat").size(), 89u);
}

}  // namespace
}  // namespace kaldo
