#pragma once
#include "run/run_context.h"
#include "support/services.h"

namespace kaldo {

// Configuration line 2, then the node text of WCNODEID unless line 1 is
// exactly "N", then "\DOOR.SYS".
void LocateDropFile(RunContext& run, Services& services);
// Fills dropFile; a missing file ends the run with its message.
void ReadDropFile(RunContext& run, Services& services);
// The caller's name: line 10 without blanks at its ends.
void TakeCallerName(RunContext& run);

}  // namespace kaldo
