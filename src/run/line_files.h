#pragma once
#include <string>

#include "run/run_context.h"
#include "support/services.h"

namespace kaldo {

// Reads the file's lines into slots 1, 2, ...; reading stops when the slots
// are full, so later lines are never stored.
template <int Capacity>
void ReadNumberedLines(Services& services, const std::string& path, NumberedLines<Capacity>& lines,
                       CallSite at = {}) {
  TextReader& reader = services.files.OpenTextReader(path, at);
  for (auto& slot : lines.slots) {
    if (reader.AtTextEnd(at)) break;
    slot = reader.ReadTextLine(at);
  }
  services.files.CloseFile(reader, at);
}

}  // namespace kaldo
