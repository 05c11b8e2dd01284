/*
 * Ties the platform pieces to the life of one object: the terminal is set up last and restored at
 * destruction.
 */
#include "platform/posix/posix_platform.h"

#include "platform/posix/terminal_restore.h"

namespace kaldo {

PosixPlatform::PosixPlatform()
    : keyboard_(terminal_.InputIsTerminal()),
      speaker_(terminal_.OutputIsTerminal()),
      platform_{files_, environment_, terminal_, keyboard_, clock_, speaker_} {
  EnterDoorTerminal(terminal_.InputIsTerminal(), terminal_.OutputIsTerminal());
}

PosixPlatform::~PosixPlatform() {
  // Closes the speaker gate first, so no tone outlives the door.
  speaker_.PortOut(0x61, 0);
  LeaveDoorTerminal();
}

}  // namespace kaldo
