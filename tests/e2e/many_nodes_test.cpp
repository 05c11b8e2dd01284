/*
 * Runs many doors at once on one shared home and checks that no call is lost and no file is left
 * half written. RunRound writes a drop file per node, starts the doors, and then hands them their
 * keys together from separate threads. Totals grow by fixed steps per round, so ExpectConsistent
 * can work out from the number of rounds what every record must hold. The last test adds a thread
 * that keeps reading the bulletin while doors replace it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "e2e/door_process.h"
#include "records/record_layouts.h"
#include "support/text_rules.h"

namespace kaldo {
namespace {

using testing::Caller;
using testing::DoorHome;
using testing::ReadFile;

// The number starts at position 7, which ExpectConsistent relies on when it reads it back.
std::string NameOf(int caller) { return "Caller " + std::to_string(caller); }

// Runs `callers` doors at once, one per node, each caller's totals grown by
// 10 uploads, 2 downloads and 1 message per round.
void RunRound(DoorHome& home, int callers, int round) {
  for (int i = 1; i <= callers; ++i) {
    Caller caller;
    caller.name = NameOf(i);
    caller.node = std::to_string(i);
    // Caller 3 in round 2 has 23 uploads, 4 downloads and 2 messages.
    caller.uploads = std::to_string(10 * round + i);
    caller.downloads = std::to_string(2 * round);
    caller.messages = std::to_string(round);
    home.WriteDropFile(std::to_string(i), caller);
  }
  // Every door waits in its first box until all are started; then all go at once.
  std::vector<testing::StartedProcess> doors;
  for (int i = 1; i <= callers; ++i) {
    doors.push_back(testing::StartProcess(KALDO_BINARY, testing::DoorOptions(home, std::to_string(i))));
  }
  std::vector<std::thread> runs;
  std::atomic<int> failures{0};
  for (auto& door : doors) {
    // The reference to door stays valid because the vector no longer grows and the threads are
    // joined before it goes away. The failure count is atomic since the threads share it.
    runs.emplace_back([&door, &failures] {
      const auto result = testing::FinishProcess(door, "kk");
      if (result.exitStatus != 0 || !result.output.empty()) ++failures;
    });
  }
  for (auto& run : runs) run.join();
  EXPECT_EQ(failures, 0) << "round " << round;
}

// A whole bulletin: the heading, then rows of 155 bytes, CR LF after each line.
bool WholeBulletin(const std::string& bytes) {
  const auto lines = testing::CrLfLines(bytes);
  if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") return false;
  // Five heading lines and one to five rows.
  if (lines.size() < 6 || lines.size() > 10 || lines[0] != "@CLS@ ") return false;
  for (std::size_t i = 5; i < lines.size(); ++i) {
    if (lines[i].size() != 155) return false;
  }
  return true;
}

void ExpectConsistent(DoorHome& home, int callers, int rounds) {
  const std::string totals = ReadFile(home / "user01.dat");
  // One 49-byte record per caller, however many rounds were run; a larger file would mean that
  // somebody was added twice.
  ASSERT_EQ(totals.size(), static_cast<std::size_t>(callers) * 49);
  std::set<std::string> seen;
  for (int k = 0; k < callers; ++k) {
    const CallerTotals record = CallerTotalsFromBytes(totals.substr(static_cast<std::size_t>(k) * 49, 49));
    const std::string name = TrimBlanks(FieldText(record.name));
    EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
    const int i = std::stoi(name.substr(7));
    EXPECT_EQ(TrimBlanks(FieldText(record.uploads)), std::to_string(10 * rounds + i)) << name;
    EXPECT_EQ(TrimBlanks(FieldText(record.downloads)), std::to_string(2 * rounds)) << name;
    EXPECT_EQ(TrimBlanks(FieldText(record.messages)), std::to_string(rounds)) << name;
  }
  const std::string list = ReadFile(home / "uss002.dat");
  // Five records of 89 bytes, so callers times rounds must come to at least five.
  ASSERT_EQ(list.size(), 445u);
  for (int k = 0; k < 5; ++k) {
    const RecentCaller entry = RecentCallerFromBytes(list.substr(static_cast<std::size_t>(k) * 89, 89));
    const std::string name = TrimBlanks(FieldText(entry.name));
    EXPECT_EQ(name.rfind("Caller ", 0), 0u) << name;
    // Every call after the first counts exactly one round's growth.
    if (rounds > 1) {
      // Rounds do not overlap and have at least five callers, so the list holds calls of the last
      // round alone. For caller 3 after four rounds that is 43 - 33 = 10 uploads.
      EXPECT_EQ(TrimBlanks(FieldText(entry.uploads)), "10");
      EXPECT_EQ(TrimBlanks(FieldText(entry.messages)), "1");
    }
  }
  EXPECT_EQ(ReadFile(home / "temp002.dat"), list);
  EXPECT_TRUE(WholeBulletin(ReadFile(home.BulletinPath())));
}

// `callers` doors at once, `rounds` times over, in a fresh home.
void RunRoundsAndCheck(int callers, int rounds) {
  DoorHome home;
  home.WriteStandardConfig();
  for (int round = 1; round <= rounds; ++round) RunRound(home, callers, round);
  ExpectConsistent(home, callers, rounds);
}

TEST(ManyNodes, SixteenRunsAtOnceLoseNothing) { RunRoundsAndCheck(16, 4); }

TEST(ManyNodesLoad, SixtyFourRunsAtOnceForTenRounds) { RunRoundsAndCheck(64, 10); }

TEST(ManyNodes, AReaderNeverSeesAPartialBulletin) {
  DoorHome home;
  home.WriteStandardConfig();
  // Puts a bulletin in place before the reader starts; a missing file would count as partial.
  RunRound(home, 5, 1);
  std::atomic<bool> done{false};
  std::atomic<int> reads{0}, partial{0};
  std::thread reader([&] {
    while (!done) {
      if (!WholeBulletin(ReadFile(home.BulletinPath()))) ++partial;
      ++reads;
    }
  });
  for (int round = 2; round <= 6; ++round) RunRound(home, 10, round);  // 50 runs
  done = true;
  reader.join();
  EXPECT_EQ(partial, 0) << "of " << reads << " reads";
  // Guards against a pass in which the reader hardly ran beside the doors.
  EXPECT_GT(reads, 50);
}

}  // namespace
}  // namespace kaldo
