/*
 * Ends a run by throwing RunEnd, which RunDoor catches as a normal end.
 */
#include "run/run_end.h"

#include "support/run_error.h"
#include "support/tunes.h"

namespace kaldo {

void EndRun(Services& services) {
  // Closing comes first and may raise RunError; the run then ends through ErrorStop instead.
  services.files.CloseAllFiles();
  throw RunEnd{};
}

void ReportMissingFile(Services& services, const std::string& message, const std::string& path) {
  Console& console = services.console;
  PlayTune(services.platform.speaker, services.platform.clock, 6);
  console.ConsoleColours(12, 0);
  console.ConsoleClear();
  console.ConsoleWriteLine("");
  console.ConsoleWrite(message);
  console.ConsoleWriteLine(path);
  console.ConsoleColours(7, 0);
  EndRun(services);
}

}  // namespace kaldo
