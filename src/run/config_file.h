#pragma once
#include "run/run_context.h"
#include "support/services.h"

namespace kaldo {

// Fills config from KALDO.cfg; a missing file ends the run with its message.
void ReadConfig(RunContext& run, Services& services);

}  // namespace kaldo
