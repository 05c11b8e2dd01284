#pragma once
// What the display files must hold, written out here from the file formats
// themselves rather than from the writers, so a slip in either shows.

#include <string>
#include <vector>

#include "records/record_layouts.h"

namespace kaldo::testing {

inline std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

inline std::vector<std::string> ExpectedTextHeading(bool aliasForm) {
  return {
      "@CLS@ ",
      "",  // the credit line: checked by its lead-in only
      "@09@\xD5" + Repeat("\xCD", 77) + "\xB8",
      aliasForm ? "@0B@Time  Day   Name" + std::string(16, ' ') + "From" + std::string(15, ' ') +
                      "Node Baud Ups Dns Msgs  Grp"
                : "@0B@Time  Day   Name" + std::string(19, ' ') + "From" + std::string(15, ' ') +
                      "Node Baud Ups Dns Msgs Gr",
      "\xD4" + Repeat("\xCD", 77) + "\xBE",
  };
}

struct RowFields {
  std::string time, date, who, from, node, baud, uploads, downloads, messages, graphics;
};

// fields already at their stored widths
inline std::string ExpectedTextRow(const RowFields& f) {
  const std::string bar = "@0B@\xB3@0F@";
  return "@0F@" + f.time + bar + f.date + bar + f.who + bar + f.from + "@0B@\xB3 @0F@" + f.node + bar + f.baud +
         bar + f.uploads + bar + f.downloads + bar + f.messages + "@0B@\xB3@0D@" + f.graphics;
}

inline std::string ExpectedRipRow(const RowFields& f) {
  return "@07@" + f.time + "@09@\xB3@07@" + f.date + "@09@\xB3@0F@" + f.who + "@09@\xB3@0B@" + f.from +
         "@09@\xB3 @07@" + f.node + "@09@\xB3@0F@" + f.baud + "@09@\xB3@0E@" + f.uploads + "@09@\xB3@0F@" +
         f.downloads + "@09@\xB3@0E@" + f.messages + "@09@\xB3@0D@" + f.graphics;
}

// A line as the caller sees it: every "@XX@" colour code and "@CLS@" taken out.
inline std::string ScreenText(const std::string& line) {
  std::string shown;
  auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
  for (std::size_t i = 0; i < line.size();) {
    if (line.compare(i, 5, "@CLS@") == 0) {
      i += 5;
    } else if (i + 3 < line.size() && line[i] == '@' && hex(line[i + 1]) && hex(line[i + 2]) && line[i + 3] == '@') {
      i += 4;
    } else {
      shown += line[i++];
    }
  }
  return shown;
}

}  // namespace kaldo::testing
