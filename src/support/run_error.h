#pragma once
// The two ways a run ends early. Both are thrown and caught only by RunDoor.

#include "support/call_site.h"

namespace kaldo {

// A failed operation: its error number (see ErrorMessages) and where it was called.
struct RunError {
  int number;
  CallSite at;
};

// EndRun: the run is over, normally or at an expected early end.
struct RunEnd {};

[[noreturn]] inline void RaiseRunError(int number, CallSite at) { throw RunError{number, at}; }

}  // namespace kaldo
