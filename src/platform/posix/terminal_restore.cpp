/*
 * Switches the terminal to door mode and back. EnterDoorTerminal saves the modes and sets a flag
 * for each thing to undo; Restore undoes what is flagged and clears the flags. The normal exit and
 * the signal handler share Restore, so state lives in file-level variables.
 */
#include "platform/posix/terminal_restore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>

namespace kaldo {

namespace {

termios savedModes;
// The handler reads these flags, hence volatile sig_atomic_t.
volatile sig_atomic_t keyboardChanged = 0;
volatile sig_atomic_t screenUsed = 0;

// Colours reset, cursor shown and parked below the door's 25 rows.
constexpr char kRestoreScreen[] = "\x1b[0m\x1b[?25h\x1b[25;1H\r\n";

void WriteAll(const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(STDOUT_FILENO, bytes, size);
    if (n <= 0) return;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
}

// Uses only async-signal-safe calls.
void Restore() {
  if (keyboardChanged) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
    keyboardChanged = 0;
  }
  if (screenUsed) {
    // The size leaves out the closing zero byte.
    WriteAll(kRestoreScreen, sizeof kRestoreScreen - 1);
    screenUsed = 0;
  }
}

void OnSignal(int signalNumber) {
  Restore();
  // With the default action back, the raised signal ends the process, and its parent sees death by
  // that signal.
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

}  // namespace

void EnterDoorTerminal(bool inputIsTerminal, bool outputIsTerminal) {
  if (inputIsTerminal && tcgetattr(STDIN_FILENO, &savedModes) == 0) {
    termios door = savedModes;
    door.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    // With VMIN and VTIME both 0 a read returns at once, even without input; waiting is left to
    // poll.
    door.c_cc[VMIN] = 0;
    door.c_cc[VTIME] = 0;
    // Flagged only after success, so Restore never applies modes that were not saved.
    if (tcsetattr(STDIN_FILENO, TCSANOW, &door) == 0) keyboardChanged = 1;
  }
  screenUsed = outputIsTerminal ? 1 : 0;
  if (keyboardChanged || screenUsed) {
    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) sigaction(signalNumber, &action, nullptr);
  }
}

void LeaveDoorTerminal() { Restore(); }

}  // namespace kaldo
