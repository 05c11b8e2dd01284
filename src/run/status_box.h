#pragma once
#include <string>

#include "support/services.h"

namespace kaldo {

// The framed box with the door's name and the caller's, held one to two
// seconds or until a key; then rows 1 to 24 are cleared.
void ShowStatusBox(Services& services, const std::string& callerName);

}  // namespace kaldo
