#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <iostream>
#include <random>
#include <thread>
#include <unistd.h>

#include "e2e/door_process.h"

namespace kaldo {
namespace {

// Real runs of the door killed with SIGKILL at random instants over the whole
// run; after each, the record files hold whole records only and the next run
// succeeds and leaves no temporary file.
TEST(CrashSafety, RunsKilledAtAnyInstantLeaveWholeRecords) {
  testing::DoorHome home;
  home.WriteStandardConfig();
  std::mt19937 random(20261222);
  int killedMidRun = 0;
  for (int i = 0; i < 120; ++i) {
    testing::Caller caller;
    caller.name = "Caller " + std::to_string(i % 40);  // new callers first, known ones later
    caller.uploads = std::to_string(i);
    home.WriteDropFile("2", caller);

    testing::StartedProcess door = testing::StartProcess(KALDO_BINARY, testing::DoorOptions(home, "2"));
    // The child is reaped only after the signal, so its pid cannot have been reused.
    ASSERT_EQ(write(door.input, "kk", 2), 2);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 6000)(random)));
    kill(door.pid, SIGKILL);
    if (testing::FinishProcess(door, "").exitStatus == -1) ++killedMidRun;

    const auto totals = testing::ReadFile(home / "user01.dat").size();
    const auto list = testing::ReadFile(home / "uss002.dat").size();
    ASSERT_EQ(totals % 49, 0u) << "after kill " << i;
    ASSERT_EQ(list % 89, 0u) << "after kill " << i;
    ASSERT_LE(list, 445u);

    const auto next = testing::RunDoorProcess(home, "2");
    ASSERT_EQ(next.exitStatus, 0) << i;
    ASSERT_EQ(next.output, "") << i;
    ASSERT_EQ(testing::ReadFile(home / "user01.dat").size() % 49, 0u);
    for (const auto& [name, bytes] : testing::Snapshot(home.path())) {
      ASSERT_EQ(name.find(".kaldo-"), std::string::npos) << "left behind: " << name;
    }
  }
  EXPECT_GT(killedMidRun, 30) << killedMidRun;  // the rest had ended before the signal came
  std::cout << "killed mid-run: " << killedMidRun << " of 120\n";
}

}  // namespace
}  // namespace kaldo
