#pragma once
#include "run/run_context.h"
#include "support/services.h"

namespace kaldo {

// The working directory with exactly one trailing "/" ("/" when it cannot be
// read), and the data files in it.
void BuildHomePaths(RunContext& run, Services& services);

}  // namespace kaldo
