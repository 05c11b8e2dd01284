#pragma once
#include "run/run_context.h"
#include "support/services.h"

namespace kaldo {

// Adds this call to uss002.dat, keeping the last five calls; at a rotation
// the five are mirrored to temp002.dat. Leaves the list in run.recent.
void UpdateRecentList(RunContext& run, Services& services);

// This call as a list entry.
RecentCaller NewRecentCaller(const RunContext& run, const std::string& dateText);

}  // namespace kaldo
