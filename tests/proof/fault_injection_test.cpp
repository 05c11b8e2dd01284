/*
 * Runs the whole door once untouched, then again and again with one file operation failing, the
 * failure moving one call later each time until a run ends before reaching it. Each round starts
 * from the same files, put back from a snapshot. A run that prints nothing must leave the files of
 * the untouched run. A run that prints an error must leave each file either as it was at the start
 * or as the untouched run left it. The tests supply just the files that exist at the start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "fakes/door_home.h"
#include "fakes/test_platform.h"
#include "run/run_door.h"
#include "support/error_messages.h"

namespace kaldo {
namespace {

using Files = std::map<std::string, std::string>;

// The counts must be nine characters, so that 40 + 9 gives a record of 49 bytes. The 40 cover name
// and alias, with the alias left blank here.
std::string TotalsRecord(const std::string& name, const std::string& counts) {
  std::string record = name;
  record.resize(40, ' ');
  return record + counts;
}

void Restore(const std::string& dir, const Files& snapshot) {
  // Directories stay: only files are part of a snapshot.
  std::vector<std::filesystem::path> present;
  // The paths are collected first and removed afterwards, since removing files while the iterator
  // still walks the directory gives no firm promise about what it visits next.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_directory()) present.push_back(entry.path());
  }
  for (const auto& file : present) std::filesystem::remove(file);
  for (const auto& [name, bytes] : snapshot) {
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
    testing::WriteFile(dir + "/" + name, bytes);
  }
}

struct Fault {
  const char* what;
  int error;
  bool partialWrite;
};

// Fails the k-th file operation of a whole run, for every k until a run
// passes untouched, and checks what each failure leaves behind.
class FaultInjectionTest : public ::testing::Test {
 protected:
  FaultInjectionTest() : here(home.path()) {}

  // Builds a new platform each time, so call numbers, keys and output start from zero. The
  // platform stays in `test` for the caller to inspect after the run.
  void Run(const testing::Fault& fault = {}) {
    test = std::make_unique<testing::TestPlatform>();
    test->environment.values["WCNODEID"] = "2";
    test->keyboard.keys = 2;
    test->files.Inject(fault);
    // The exit code is 0 even when the injected fault ends the run with an error, so failures are
    // told apart by the terminal output.
    EXPECT_EQ(RunDoor(test->platform), 0);
  }

  // A record file that is missing reads as one with no records, so the two
  // are the same state; the lock file carries no data at all.
  static Files Normal(Files files) {
    // An empty file under any other name is kept and still counts as present.
    std::erase_if(files, [](const auto& file) {
      return file.second.empty() && (file.first.ends_with(".dat") || file.first == "kaldo.lck");
    });
    return files;
  }

  // Judges each file by itself: after a fault one file may already be new while another is still
  // old. What is ruled out is a mixture inside one file.
  void ExpectEachFileBeforeOrAfter(const Files& beforeRun, const Files& afterRun, const std::string& context) {
    const Files before = Normal(beforeRun), after = Normal(afterRun);
    const Files now = Normal(testing::Snapshot(home.path()));
    // The names of all three states are joined, so a file that vanished and a file that should not
    // exist are both checked.
    std::set<std::string> names;
    for (const auto& files : {before, after, now}) {
      for (const auto& [name, bytes] : files) names.insert(name);
    }
    for (const std::string& name : names) {
      EXPECT_EQ(name.find(".kaldo-"), std::string::npos) << context << ": a temporary file was left: " << name;
      const auto was = before.find(name), will = after.find(name), is = now.find(name);
      const bool asBefore = (was == before.end() && is == now.end()) ||
                            (was != before.end() && is != now.end() && was->second == is->second);
      const bool asAfter = (will == after.end() && is == now.end()) ||
                           (will != after.end() && is != now.end() && will->second == is->second);
      EXPECT_TRUE(asBefore || asAfter) << context << ": " << name << " is neither as before nor as after";
    }
  }

  // Takes the state before and after one untouched run as the two yardsticks for the faulty runs.
  // `setUp` must therefore write all starting files itself.
  void FailEveryOperation(const std::function<void()>& setUp) {
    setUp();
    const Files before = testing::Snapshot(home.path());
    Run();
    ASSERT_EQ(test->terminal.output, "");
    const Files after = testing::Snapshot(home.path());
    // If the untouched run changed nothing, before and after would be equal and the later checks
    // would prove little.
    ASSERT_NE(before, after);
    const long operations = test->files.Calls();
    for (const Fault& fault : {Fault{"disk full", kDiskFull, false}, Fault{"short write", kDiskFull, true},
                               Fault{"I/O error", kPathFileAccessError, false},
                               Fault{"lock violation", kPermissionDenied, false},
                               Fault{"missing directory", kPathNotFound, false}}) {
      // The loop has no upper bound and relies on a run in which the fault does not fire. With 30
      // operations, k goes from 1 to 31 and run 31 must be the untouched one.
      for (long k = 1;; ++k) {
        Restore(home.path(), before);
        Run({.error = fault.error, .onCall = k, .partialWrite = fault.partialWrite});
        const std::string context = std::string(fault.what) + " at operation " + std::to_string(k) + " (" +
                                    test->files.FiredAt() + ")";
        if (!test->files.Fired()) {
          EXPECT_EQ(test->terminal.output, "") << context;
          EXPECT_EQ(testing::Snapshot(home.path()), after) << context;
          EXPECT_EQ(k, operations + 1) << context;
          break;
        }
        if (test->terminal.output.empty()) {
          // The door got round the fault (a narrower access that sufficed): the run is whole.
          EXPECT_EQ(testing::Snapshot(home.path()), after) << context;
          continue;
        }
        const std::string line = "\r\n" + ErrorMessage(fault.error) + " in module KALDOD   at address ";
        EXPECT_EQ(test->terminal.output.rfind(line, 0), 0u) << context << ": " << test->terminal.output;
        // Eleven characters must follow the fixed text and nothing more, so a second message or
        // stray output fails here.
        EXPECT_EQ(test->terminal.output.size(), line.size() + 9 + 2) << context;
        ExpectEachFileBeforeOrAfter(before, after, context);
      }
    }
  }

  // Must stay above `here`: members are built in this order, and `here` is given the path of
  // `home`. On destruction the working directory is released before the home goes.
  testing::DoorHome home;
  testing::ScopedWorkingDirectory here;
  std::unique_ptr<testing::TestPlatform> test;
};

TEST_F(FaultInjectionTest, TheTypicalRun) {
  FailEveryOperation([&] {
    home.WriteStandardConfig();
    home.WriteDropFile("2", testing::TypicalCaller());
    std::string totals;
    for (int k = 1; k <= 6; ++k) totals += TotalsRecord("Caller " + std::to_string(k), "1  1  1  ");
    testing::WriteFile(home / "user01.dat", totals + TotalsRecord("Ada Quimby", "3  5  12 "));
    // Five full records of 89 bytes make the run rotate the list and rewrite the mirror too, so
    // those writes also get their faults.
    testing::WriteFile(home / "uss002.dat", std::string(5 * 89, 'l'));
    testing::WriteFile(home / "temp002.dat", std::string(5 * 89, 't'));
    testing::WriteFile(home.BulletinPath(), "old bulletin\r\n");
    testing::WriteFile(home.RipPath(), "old scene\r\n");
  });
}

// No record files exist yet, so the faults hit their creation, and "as before" means that the file
// is absent.
TEST_F(FaultInjectionTest, AFirstCallIntoAnEmptyHome) {
  FailEveryOperation([&] {
    home.WriteStandardConfig();
    home.WriteDropFile("2", testing::Caller{});
  });
}

}  // namespace
}  // namespace kaldo
