#pragma once
#include <string>

#include "run/run_context.h"
#include "support/services.h"

namespace kaldo {

// The "last callers" bulletin in the host's "@" colour codes, newest call
// first, put in place whole at configuration line 6.
void WriteTextBulletin(RunContext& run, Services& services);

// The five heading lines of the chosen form.
std::array<std::string, 5> TextBulletinHeading(bool aliasForm);

}  // namespace kaldo
