// The door's entry: the host passes its own arguments, and none of them
// changes what the door does.
#include "platform/posix/posix_platform.h"
#include "run/run_door.h"

int main() {
  kaldo::PosixPlatform platform;
  return kaldo::RunDoor(platform.Get());
}
