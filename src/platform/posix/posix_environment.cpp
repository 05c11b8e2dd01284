/*
 * Looks a variable up by scanning the process's environment entries in order.
 */
#include "platform/posix/posix_environment.h"

#include <cstring>

extern char** environ;

namespace kaldo {

std::string PosixEnvironment::Value(const std::string& name) {
  for (char** entry = environ; entry && *entry; ++entry) {
    // Requiring "=" right after the name keeps "PATH" from matching "PATHEXT=...".
    if (std::strncmp(*entry, name.c_str(), name.size()) == 0 && (*entry)[name.size()] == '=') {
      return *entry + name.size() + 1;
    }
  }
  return "";
}

}  // namespace kaldo
