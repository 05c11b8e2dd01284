#pragma once
#include <string>

namespace kaldo {

// A RIP scene file: the scene lines before "@CLS@", and the text after it.
struct RipParts {
  bool isRip = false;
  int sceneLines = 0;
  int commands = 0;
  std::string bannerLabel;
  std::string text;  // everything after the "@CLS@" line, the code included
};

RipParts SplitRipScene(const std::string& bytes);
// "RIP scene: 50 scene lines, 421 commands, banner "Last Callers""
std::string RipSummaryLine(const RipParts& parts);

}  // namespace kaldo
