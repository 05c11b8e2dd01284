// Raises run error N (the first argument) through the real platform and the
// door's one error handler, so tests can watch a whole process end.
#include <cstdlib>

#include "platform/posix/posix_platform.h"
#include "support/error_messages.h"
#include "support/error_stop.h"

int main(int argc, char** argv) {
  kaldo::PosixPlatform platform;
  kaldo::Services services(platform.Get());
  const int number = argc > 1 ? std::atoi(argv[1]) : kaldo::kDiskFull;
  try {
    kaldo::RaiseRunError(number, kaldo::CallSite("file_services.cpp", 0x123));
  } catch (const kaldo::RunError& error) {
    kaldo::ErrorStop(error, services);
  }
  return 0;
}
