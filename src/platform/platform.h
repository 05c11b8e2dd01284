#pragma once
// Everything the door needs from the operating system, in one place. The
// logic above this seam never calls the system itself.

#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/terminal.h"

namespace kaldo {

struct Platform {
  FileSystem& files;
  Environment& environment;
  Terminal& terminal;
  Keyboard& keyboard;
  Clock& clock;
  Speaker& speaker;
};

}  // namespace kaldo
