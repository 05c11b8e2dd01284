#pragma once
#include "support/run_error.h"
#include "support/services.h"

namespace kaldo {

// Names the failure, closes what is open, and (on a console only) waits for
// a key. The run then ends with exit status 0.
void ErrorStop(const RunError& error, Services& services);

// "Disk full in module KALDOD   at address 000E:0123", without line ends.
std::string ErrorLine(const RunError& error);

}  // namespace kaldo
