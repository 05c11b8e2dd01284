/*
 * Imitates the PC speaker from writes to its ports. The mode port starts a tune, the divisor port
 * takes the pitch in two halves and the gate port turns sound on or off. All of them meet in
 * Sound, which picks console tone, bell or silence.
 */
#include "platform/posix/posix_speaker.h"

#include <sys/ioctl.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/kd.h>
#endif

namespace kaldo {

PosixSpeaker::PosixSpeaker(bool outputIsTerminal) : outputIsTerminal_(outputIsTerminal) {
#if defined(__linux__)
  int mode = 0;
  consoleTone_ = outputIsTerminal && ioctl(STDOUT_FILENO, KDGETMODE, &mode) == 0;
#endif
}

void PosixSpeaker::PortOut(std::uint16_t port, std::uint8_t value) {
  switch (port) {
    case 0x43:
      highByteNext_ = false;
      bellDue_ = true;  // a new tune
      break;
    case 0x42:
      // Low byte first, then high: 0xA9 and then 0x04 give 0x04A9.
      divisor_ = highByteNext_ ? static_cast<std::uint16_t>((divisor_ & 0x00FF) | (value << 8))
                               : static_cast<std::uint16_t>((divisor_ & 0xFF00) | value);
      highByteNext_ = !highByteNext_;
      // A new divisor is heard at once only while both gate bits are set.
      if ((gate_ & 0x03) == 0x03) Sound(true);
      break;
    case 0x61:
      gate_ = value;
      Sound((gate_ & 0x03) == 0x03);
      break;
    default:
      break;
  }
}

std::uint8_t PosixSpeaker::PortIn(std::uint16_t port) { return port == 0x61 ? gate_ : 0; }

void PosixSpeaker::Sound(bool on) {
#if defined(__linux__)
  if (consoleTone_) {
    // The console's tone takes the timer divisor itself.
    ioctl(STDOUT_FILENO, KIOCSOUND, on ? static_cast<unsigned long>(divisor_) : 0ul);
    return;
  }
#endif
  // Later notes of the same tune stay silent, because only a write to 0x43 makes the bell due
  // again.
  if (on && bellDue_ && outputIsTerminal_) {
    bellDue_ = false;
    [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, "\a", 1);
  }
}

}  // namespace kaldo
