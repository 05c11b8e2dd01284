#pragma once
#include <string>

#include "platform/clock.h"

namespace kaldo {

// Today as "MM-DD-YYYY".
std::string SystemDateText(Clock& clock);

}  // namespace kaldo
