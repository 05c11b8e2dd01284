#pragma once
#include "run/run_context.h"
#include "support/services.h"

namespace kaldo {

// Ends the run, with its message, when exclude.txt lists the caller.
void CheckExclusion(RunContext& run, Services& services);

}  // namespace kaldo
