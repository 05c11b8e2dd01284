// A whole run of the door, in this process, on arbitrary KALDO.cfg, DOOR.SYS,
// exclude.txt, user01.dat and uss002.dat (the input's five parts, split at
// kPartSeparator). The configured paths are kept inside the fuzzing home, so
// no input can make the door write anywhere else.
//
// Whatever the input: no crash, the record files stay whole records, every
// list row of both display files is 155 bytes, and no byte below 0x20 but CR
// LF reaches a display file (except the sysop's own banner label, which the
// scene carries as configured).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/door_home.h"
#include "fakes/temp_dir.h"
#include "fakes/test_platform.h"
#include "fuzz_home.h"
#include "run/run_door.h"

namespace {

const std::string kPartSeparator = "\n@@KALDO@@\n";

std::vector<std::string> SplitParts(const std::string& input) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; parts.size() < 4 && (at = input.find(kPartSeparator, start)) != std::string::npos;
       start = at + kPartSeparator.size()) {
    parts.push_back(input.substr(start, at - start));
  }
  parts.push_back(input.substr(start));
  parts.resize(5);
  return parts;
}

std::vector<std::string> ConfigLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  lines.resize(10);
  return lines;
}

std::string WholeRecords(const std::string& bytes, std::size_t length) {
  return bytes.substr(0, bytes.size() / length * length);
}

void CheckDisplayFile(const std::string& path, std::size_t firstRow, std::size_t labelLine) {
  if (!std::filesystem::exists(path)) return;
  const std::string bytes = kaldo::testing::ReadFile(path);
  const auto lines = kaldo::testing::CrLfLines(bytes);
  if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0) std::abort();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i >= firstRow && lines[i].size() != 155) std::abort();
    if (i == labelLine) continue;
    for (unsigned char c : lines[i]) {
      if (c < 0x20) std::abort();
    }
  }
}

void CheckRecordFile(const std::string& path, std::size_t length, std::size_t most) {
  if (!std::filesystem::exists(path)) return;
  const auto size = std::filesystem::file_size(path);
  if (size % length != 0 || size > most * length) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string home = kaldo::fuzzing::FuzzHome();
  kaldo::fuzzing::Empty(home);
  const auto parts = SplitParts(std::string(reinterpret_cast<const char*>(data), size));

  auto config = ConfigLines(parts[0]);
  config[1] = home + "/nodes/NODE";
  config[5] = home + "/LASTCALL.BBS";
  config[6] = home + "/LASTCALL.RIP";
  std::string configText;
  for (const std::string& line : config) configText += line + "\r\n";
  kaldo::testing::WriteFile(home + "/KALDO.cfg", configText);
  for (const char* node : {"/nodes/NODE1", "/nodes/NODE"}) {
    std::filesystem::create_directories(home + node);
    kaldo::testing::WriteFile(home + node + "/DOOR.SYS", parts[1]);
  }
  if (!parts[2].empty()) kaldo::testing::WriteFile(home + "/exclude.txt", parts[2]);
  kaldo::testing::WriteFile(home + "/user01.dat", WholeRecords(parts[3], 49));
  const std::string list = WholeRecords(parts[4], 89);
  kaldo::testing::WriteFile(home + "/uss002.dat", list);

  kaldo::testing::TestPlatform test;
  test.environment.values["WCNODEID"] = "1";
  test.keyboard.keys = 2;
  {
    kaldo::testing::ScopedWorkingDirectory here(home);
    if (kaldo::RunDoor(test.platform) != 0) std::abort();
  }

  CheckRecordFile(home + "/user01.dat", 49, parts[3].size() / 49 + 1);
  CheckRecordFile(home + "/uss002.dat", 89, std::max<std::size_t>(5, list.size() / 89));
  CheckDisplayFile(home + "/LASTCALL.BBS", 5, SIZE_MAX);
  CheckDisplayFile(home + "/LASTCALL.RIP", 51, 40);
  return 0;
}
