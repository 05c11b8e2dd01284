/*
 * Compares the caller's name with each line of an optional list and ends the run at the first
 * match. run.callerName has to be set beforehand.
 */
#include "run/exclusion_list.h"

#include "run/run_end.h"
#include "support/text_rules.h"

namespace kaldo {

void CheckExclusion(RunContext& run, Services& services) {
  if (!services.files.FileExists(run.exclusionPath)) return;
  TextReader& reader = services.files.OpenTextReader(run.exclusionPath);
  while (!reader.AtTextEnd()) {
    // The caller's name was trimmed the same way, so blanks around a listed name do not prevent a
    // match.
    const std::string listed = TrimBlanks(reader.ReadTextLine());
    if (SameText(run.callerName, listed)) {
      services.files.CloseFile(reader);
      services.console.ConsoleWriteLine("");
      services.console.ConsoleWrite("  Excluding ");
      services.console.ConsoleWrite(listed);
      services.console.ConsoleWriteLine(" from TRELLOW!");
      EndRun(services);
    }
  }
  services.files.CloseFile(reader);
}

}  // namespace kaldo
