#pragma once
// The run record: created at the start of a run and filled stage by stage.

#include <array>
#include <string>

#include "records/record_layouts.h"

namespace kaldo {

// Texts in numbered slots 1 to Capacity, each a line exactly as read; a slot
// the file had no line for holds the empty text.
template <int Capacity>
struct NumberedLines {
  static constexpr int kCapacity = Capacity;
  std::array<std::string, Capacity> slots{};
  const std::string& Line(int n) const { return slots.at(static_cast<std::size_t>(n - 1)); }
};

struct DoorConfig {
  NumberedLines<10> lines;
  const std::string& nodeFlag() const { return lines.Line(1); }
  const std::string& dropFileDir() const { return lines.Line(2); }
  const std::string& nameMode() const { return lines.Line(4); }
  const std::string& ripButtonLabel() const { return lines.Line(5); }
  const std::string& bulletinPath() const { return lines.Line(6); }
  const std::string& ripScenePath() const { return lines.Line(7); }
};

struct DropFileInfo {
  NumberedLines<53> lines;
  const std::string& Line(int n) const { return lines.Line(n); }
};

struct RunContext {
  std::string homeDir;
  std::string configPath;
  std::string totalsPath;
  std::string listPath;
  std::string mirrorPath;
  std::string exclusionPath;
  std::string lockPath;
  DoorConfig config;
  std::string dropFilePath;
  DropFileInfo dropFile;
  std::string callerName;
  CallCounts counts;
  RecentList recent;
};

}  // namespace kaldo
