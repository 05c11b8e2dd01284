#pragma once
#include <string>

#include "support/services.h"

namespace kaldo {

// Closes every open file and ends the run.
[[noreturn]] void EndRun(Services& services);

// Tune 6, then the message and the path in light red on row 2; ends the run.
[[noreturn]] void ReportMissingFile(Services& services, const std::string& message, const std::string& path);

}  // namespace kaldo
