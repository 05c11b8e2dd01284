/*
 * Loads the configuration lines into run.config; run.configPath has to be set first, and later
 * steps take their settings from these lines.
 */
#include "run/config_file.h"

#include "run/line_files.h"
#include "run/run_end.h"

namespace kaldo {

void ReadConfig(RunContext& run, Services& services) {
  if (!services.files.FileExists(run.configPath)) {
    ReportMissingFile(services, "...... CONFIG FILE not found....> ", run.configPath);
  }
  ReadNumberedLines(services, run.configPath, run.config.lines);
}

}  // namespace kaldo
