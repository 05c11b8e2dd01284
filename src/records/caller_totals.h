#pragma once
#include <cstdint>
#include <string>

#include "run/run_context.h"
#include "support/services.h"

namespace kaldo {

// Finds or adds the caller in user01.dat, works out this call's counts from
// the growth of the drop file's totals, and stores the new totals.
void UpdateCallerTotals(RunContext& run, Services& services);

// A total as its three-character field holds it: 0 to 999 as they are, 1000
// and more as their last three digits, a negative total as its text.
std::string StoredTotalText(std::int32_t total);
// The growth of a total since its stored baseline; for totals of 1000 and
// more, modulo 1000, which is exact while one call adds fewer than 1000.
std::int64_t CallCount(std::int32_t total, std::int32_t baseline);

}  // namespace kaldo
