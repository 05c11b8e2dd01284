/*
 * Turns bytes from standard input into key presses. TakeKey reads one byte and, on a terminal,
 * swallows the rest of an escape sequence, so an arrow key counts once. Both go through ReadByte,
 * which remembers the end of input in ended_.
 */
#include "platform/posix/posix_keyboard.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace kaldo {

namespace {
constexpr int kSequenceGapMs = 5;

void SleepMs(int milliseconds) {
  if (milliseconds <= 0) return;
  timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
  nanosleep(&pause, nullptr);
}
}  // namespace

bool PosixKeyboard::ReadByte(int timeoutMs, unsigned char& byte) {
  // A closed input is always ready to read, so without this sleep a caller waiting for a key would
  // spin.
  if (ended_) {
    SleepMs(timeoutMs);
    return false;
  }
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&input, 1, timeoutMs);
  if (ready <= 0) return false;
  const ssize_t n = read(STDIN_FILENO, &byte, 1);
  if (n == 1) return true;
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) ended_ = true;
  return false;
}

// A function or cursor key sends ESC, then "[" or "O" and more: one key.
void PosixKeyboard::SkipEscapeSequence() {
  unsigned char byte = 0;
  if (!ReadByte(kSequenceGapMs, byte)) return;
  if (byte == 'O') {
    ReadByte(kSequenceGapMs, byte);
    return;
  }
  if (byte != '[') return;
  while (ReadByte(kSequenceGapMs, byte)) {
    // Parameter bytes lie below 0x40: in ESC [ 1 5 ~ the digits are skipped and "~" (0x7E) ends
    // the key.
    if (byte >= 0x40 && byte <= 0x7E) return;
  }
}

bool PosixKeyboard::TakeKey(int timeoutMs) {
  unsigned char byte = 0;
  if (!ReadByte(timeoutMs, byte)) return false;
  if (terminal_ && byte == 0x1B) SkipEscapeSequence();
  return true;
}

void PosixKeyboard::DiscardKeys() {
  if (terminal_) tcflush(STDIN_FILENO, TCIFLUSH);
}

}  // namespace kaldo
