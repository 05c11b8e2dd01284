#pragma once
// The real platform: builds each piece once and restores the terminal when
// it goes.

#include "platform/platform.h"
#include "platform/posix/posix_clock.h"
#include "platform/posix/posix_environment.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_keyboard.h"
#include "platform/posix/posix_speaker.h"
#include "platform/posix/posix_terminal.h"

namespace kaldo {

class PosixPlatform {
 public:
  PosixPlatform();
  ~PosixPlatform();
  PosixPlatform(const PosixPlatform&) = delete;
  PosixPlatform& operator=(const PosixPlatform&) = delete;
  Platform& Get() { return platform_; }

 private:
  PosixFileSystem files_;
  PosixEnvironment environment_;
  PosixTerminal terminal_;
  PosixKeyboard keyboard_;
  PosixClock clock_;
  PosixSpeaker speaker_;
  Platform platform_;
};

}  // namespace kaldo
