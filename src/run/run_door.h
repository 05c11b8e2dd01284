#pragma once
#include "platform/platform.h"

namespace kaldo {

// One run of the door, from the first screen clear to its end. Returns the
// exit status, which is 0 on every path.
int RunDoor(Platform& platform);

}  // namespace kaldo
