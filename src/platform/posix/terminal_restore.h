#pragma once
// Puts the terminal back as the door found it: at every end of the process,
// normal or by SIGINT, SIGTERM or SIGHUP.

namespace kaldo {

// Saves the keyboard's modes and puts it in non-canonical, no-echo mode
// (only when standard input is a terminal); installs the signal handlers.
void EnterDoorTerminal(bool inputIsTerminal, bool outputIsTerminal);
// Restores modes, colours and cursor; safe to call more than once.
void LeaveDoorTerminal();

}  // namespace kaldo
