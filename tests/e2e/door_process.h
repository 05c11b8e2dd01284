#pragma once
// The built door run as the host runs it: in its home, with WCNODEID set and
// keys piped on standard input so that both boxes end at once.

#include <string>

#include "fakes/door_home.h"
#include "fakes/process.h"

namespace kaldo::testing {

inline ProcessResult RunDoorProcess(const DoorHome& home, const std::string& node, const std::string& keys = "kk",
                                    std::vector<std::string> arguments = {}) {
  return RunProcess(KALDO_BINARY, {.arguments = std::move(arguments),
                                   .input = keys,
                                   .directory = home.path(),
                                   .environment = {{"WCNODEID", node}, {"PATH", "/usr/bin:/bin"}}});
}

}  // namespace kaldo::testing
