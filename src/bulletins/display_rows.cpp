/*
 * Turns the entries of the recent list into display rows, cleaning each field before it is joined
 * to its lead-in.
 */
#include "bulletins/display_rows.h"

namespace kaldo {

std::string DisplayField(std::string_view field) {
  std::string shown(field);
  for (char& c : shown) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control bytes
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '@') {
      c = '?';
    } else if (byte < 0x20 || byte == 0x7F) {
      c = ' ';
    }
  }
  return shown;
}

bool UsesAliasForm(const std::string& nameMode) { return SameText(nameMode, "ALIAS"); }

std::string ListRow(const RecentCaller& e, bool aliasForm, const RowLeadIns& leadIns) {
  // The order must match the lead-ins, which are paired by index.
  const std::string fields[10] = {
      FieldText(e.time),  FieldText(e.date),    aliasForm ? FieldText(e.alias) : FieldText(e.name),
      FieldText(e.from),  FieldText(e.node),    FieldText(e.baud),
      FieldText(e.uploads), FieldText(e.downloads), FieldText(e.messages),
      FieldText(e.graphics),
  };
  std::string row;
  for (std::size_t i = 0; i < leadIns.size(); ++i) {
    row += leadIns[i];
    row += DisplayField(fields[i]);
  }
  return row;
}

void WriteListRows(TextWriter& writer, const RecentList& list, bool aliasForm, const RowLeadIns& leadIns) {
  // Slots count from 1: a count of 5 writes entries[4] down to entries[0], and 0 writes nothing.
  for (int slot = list.count; slot >= 1; --slot) {
    writer.WriteTextLine(ListRow(list.entries[static_cast<std::size_t>(slot - 1)], aliasForm, leadIns));
  }
}

}  // namespace kaldo
