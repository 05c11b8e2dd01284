/*
 * Writes the text bulletin: five heading lines, then the caller rows from the shared row code. The
 * name mode is read once, so the heading and the rows take the same form.
 */
#include "bulletins/text_bulletin.h"

#include "bulletins/display_rows.h"

namespace kaldo {

namespace {

// These take 86 bytes in all, as the scene's lead-ins do, so rows of both files have the same
// length.
const RowLeadIns kTextLeadIns = {
    "@0F@",          "@0B@\xB3@0F@", "@0B@\xB3@0F@", "@0B@\xB3@0F@", "@0B@\xB3 @0F@",
    "@0B@\xB3@0F@",  "@0B@\xB3@0F@", "@0B@\xB3@0F@", "@0B@\xB3@0F@", "@0B@\xB3@0D@",
};

const char* const kCredit = "KALDO - WC Trellow v1.0, the last callers door by the KALDO developers";
const char* const kAliasHeader =
    "@0B@Time  Day   Name                From               Node Baud Ups Dns Msgs  Grp";
// Leaves the caller's column wider than the alias header does, and ends in the shorter "Gr".
const char* const kNameHeader =
    "@0B@Time  Day   Name                   From               Node Baud Ups Dns Msgs Gr";

}  // namespace

std::array<std::string, 5> TextBulletinHeading(bool aliasForm) {
  // 77 bars and two corners make a box 79 columns wide.
  const std::string rule(77, '\xCD');
  return {
      "@CLS@ ",
      std::string("@08@    ") + kCredit,
      "@09@\xD5" + rule + "\xB8",
      aliasForm ? kAliasHeader : kNameHeader,
      "\xD4" + rule + "\xBE",
  };
}

void WriteTextBulletin(RunContext& run, Services& services) {
  const bool aliasForm = UsesAliasForm(run.config.nameMode());
  TextWriter& writer = services.files.CreateReplacingWriter(run.config.bulletinPath());
  for (const std::string& line : TextBulletinHeading(aliasForm)) writer.WriteTextLine(line);
  WriteListRows(writer, run.recent, aliasForm, kTextLeadIns);
  services.files.CloseFile(writer);
}

}  // namespace kaldo
