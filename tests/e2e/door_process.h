#pragma once
// The built door run as the host runs it: in its home, with WCNODEID set and
// keys piped on standard input so that both boxes end at once.

#include <string>

#include "fakes/door_home.h"
#include "fakes/process.h"

namespace kaldo::testing {

inline ProcessOptions DoorOptions(const DoorHome& home, const std::string& node, std::vector<std::string> arguments = {}) {
  return {.arguments = std::move(arguments),
          .directory = home.path(),
          .environment = {{"WCNODEID", node}, {"PATH", "/usr/bin:/bin"}}};
}

inline ProcessResult RunDoorProcess(const DoorHome& home, const std::string& node, const std::string& keys = "kk",
                                    std::vector<std::string> arguments = {}) {
  ProcessOptions options = DoorOptions(home, node, std::move(arguments));
  options.input = keys;
  return RunProcess(KALDO_BINARY, options);
}

}  // namespace kaldo::testing
