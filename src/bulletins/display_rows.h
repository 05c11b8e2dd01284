#pragma once
// The list rows that both display files carry: ten lead-ins of colour codes
// and bars, each followed by one field of an entry at its full width.

#include <array>
#include <string>

#include "records/record_layouts.h"
#include "support/services.h"

namespace kaldo {

using RowLeadIns = std::array<const char*, 10>;

// A field as a display file may show it: callers type these bytes, so an "@"
// (which would start a host display code) becomes "?" and a control byte a
// blank. The width never changes.
std::string DisplayField(std::string_view field);

// time, date, alias or name, from, node, baud, uploads, downloads, messages, graphics.
std::string ListRow(const RecentCaller& entry, bool aliasForm, const RowLeadIns& leadIns);

// The alias form is chosen only by a name mode of exactly "ALIAS".
bool UsesAliasForm(const std::string& nameMode);

// Writes the list rows, newest call first.
void WriteListRows(TextWriter& writer, const RecentList& list, bool aliasForm, const RowLeadIns& leadIns);

}  // namespace kaldo
