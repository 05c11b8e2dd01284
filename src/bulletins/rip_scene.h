#pragma once
#include <string>
#include <vector>

#include "run/run_context.h"
#include "support/services.h"

namespace kaldo {

// The RIPscrip scene: a title scene, the list screen with its banner and
// heading buttons, then "@CLS@" and the list rows in the host's codes.
void WriteRipScene(RunContext& run, Services& services);

// Scene lines 1 to 50, with the banner label on line 41.
std::vector<std::string> RipSceneLines(const std::string& bannerLabel);

}  // namespace kaldo
