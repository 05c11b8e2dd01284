#pragma once
// The support services of one run: the platform, the tracked files and the
// local console.

#include "platform/platform.h"
#include "support/console.h"
#include "support/file_services.h"

namespace kaldo {

struct Services {
  explicit Services(Platform& p) : platform(p), files(p.files, p.environment), console(p.terminal) {}
  Platform& platform;
  FileServices files;
  Console console;
};

}  // namespace kaldo
