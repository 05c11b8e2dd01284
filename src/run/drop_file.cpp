/*
 * Finds the drop file, reads its lines and takes the caller's name from them. The three steps run
 * in that order, each using what the one before stored, and the first needs the configuration.
 */
#include "run/drop_file.h"

#include "run/line_files.h"
#include "run/run_end.h"
#include "support/text_rules.h"

namespace kaldo {

void LocateDropFile(RunContext& run, Services& services) {
  std::string path = run.config.dropFileDir();
  // No separator is added: directory "C:\BBS" with node "3" gives "C:\BBS3\DOOR.SYS".
  if (!SameText(run.config.nodeFlag(), "N")) path += services.files.EnvironmentValue("WCNODEID");
  run.dropFilePath = path + "\\DOOR.SYS";
}

void ReadDropFile(RunContext& run, Services& services) {
  if (!services.files.FileExists(run.dropFilePath)) {
    ReportMissingFile(services, "...... DOOR.SYS FILE not found....> ", run.dropFilePath);
  }
  ReadNumberedLines(services, run.dropFilePath, run.dropFile.lines);
}

void TakeCallerName(RunContext& run) { run.callerName = TrimBlanks(run.dropFile.Line(10)); }

}  // namespace kaldo
