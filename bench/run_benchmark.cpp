// A whole run of the door in this process, boxes skipped, against a
// user01.dat of N callers with this caller the last of them (a full scan),
// beside the floor: reading the same files once.
#include <benchmark/benchmark.h>

#include <fstream>

#include "fakes/door_home.h"
#include "fakes/test_platform.h"
#include "run/run_door.h"

namespace {

// Builds records of 49 bytes: a name padded to 40, then three counters of 3 bytes each. With 1000
// records the loop makes callers 1 to 999 and the last record is Ada Quimby.
std::string TotalsFile(int records) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(records) * 49);
  for (int k = 1; k < records; ++k) {
    std::string name = "Caller " + std::to_string(k);
    name.resize(40, ' ');
    bytes += name + "1  1  1  ";
  }
  std::string last = "Ada Quimby";
  last.resize(40, ' ');
  return bytes + last + "0  0  0  ";
}

struct BenchHome {
  explicit BenchHome(int records) {
    home.WriteStandardConfig();
    home.WriteDropFile("2", kaldo::testing::Caller{});
    kaldo::testing::WriteFile(home / "user01.dat", TotalsFile(records));
  }
  kaldo::testing::DoorHome home;
};

void BM_Run(benchmark::State& state) {
  BenchHome bench(static_cast<int>(state.range(0)));
  // Declared after the home, so it is destroyed first and the process leaves the directory before
  // the home object goes.
  kaldo::testing::ScopedWorkingDirectory here(bench.home.path());
  // The home is built once per size, so later rounds run on the files that earlier rounds left.
  for (auto _ : state) {
    kaldo::testing::TestPlatform test;
    test.environment.values["WCNODEID"] = "2";
    test.keyboard.keys = 2;
    benchmark::DoNotOptimize(kaldo::RunDoor(test.platform));
  }
  // Counts the totals file alone: 1000 records give 49000 bytes a round.
  state.SetBytesProcessed(state.iterations() * state.range(0) * 49);
}

void BM_FloorReadTheSameFiles(benchmark::State& state) {
  BenchHome bench(static_cast<int>(state.range(0)));
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    for (const std::string& name : {std::string("KALDO.cfg"), std::string("nodes/NODE2/DOOR.SYS"),
                                    std::string("user01.dat")}) {
      std::ifstream in(bench.home / name, std::ios::binary);
      // A last, short block makes read() fail but leaves gcount above 0. A 49000-byte file
      // therefore takes one pass of the body, and the next read gets 0 and ends the loop.
      while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        benchmark::DoNotOptimize(buffer.data());
      }
    }
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * 49);
}

BENCHMARK(BM_Run)->Arg(1000)->Arg(32767)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorReadTheSameFiles)->Arg(1000)->Arg(32767)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
