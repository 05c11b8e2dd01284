/*
 * Splits a file into its leading lines that start with "!" and the text after them. The same pass
 * counts lines and commands and picks up the banner label, which RipSummaryLine then reports.
 */
#include "view/rip_summary.h"

#include "support/cp437.h"

namespace kaldo {

namespace {

const std::string kBannerButton = "!|1U0B0B00000000<>";

// Each "|" counts as one command: "!|a|b" has two.
int CountCommands(const std::string& line) {
  int commands = 0;
  for (char c : line) commands += c == '|';
  return commands;
}

}  // namespace

RipParts SplitRipScene(const std::string& bytes) {
  RipParts parts;
  std::size_t at = 0;
  // When the first byte is not "!", the loop never runs: isRip stays false and text is the whole
  // input.
  while (at < bytes.size() && bytes[at] == '!') {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++parts.sceneLines;
    parts.commands += CountCommands(line);
    // The two characters after the label are cut off, so the line must have room for them: the
    // prefix followed by "Abc<>" gives "Abc". A later match replaces an earlier one.
    if (line.rfind(kBannerButton, 0) == 0 && line.size() >= kBannerButton.size() + 2) {
      parts.bannerLabel = line.substr(kBannerButton.size(), line.size() - kBannerButton.size() - 2);
    }
    at = end + 1;
  }
  parts.isRip = parts.sceneLines > 0;
  // If the last scene line has no LF, at is one past the size, where substr would throw.
  parts.text = at < bytes.size() ? bytes.substr(at) : "";
  return parts;
}

std::string RipSummaryLine(const RipParts& parts) {
  return "RIP scene: " + std::to_string(parts.sceneLines) + " scene lines, " + std::to_string(parts.commands) +
         " commands, banner \"" + Cp437ToUtf8(parts.bannerLabel) + "\"";
}

}  // namespace kaldo
