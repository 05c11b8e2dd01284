#include "support/error_stop.h"

#include "support/error_messages.h"

namespace kaldo {

namespace {
constexpr const char* kModuleName = "KALDOD  ";  // eight characters
constexpr int kPauseBeforeKeyMs = 500;
constexpr int kKeyPollMs = 20;

// On a console the line goes through the screen model, so the mirror shows
// it where the cursor is; otherwise its exact bytes go to standard output.
void Say(Services& services, const std::string& text) {
  Terminal& terminal = services.platform.terminal;
  if (!terminal.OutputIsTerminal()) {
    terminal.WriteOutput("\r\n" + text + "\r\n");
    return;
  }
  services.console.ConsoleWriteLine("");
  services.console.ConsoleWrite(text);
  services.console.ConsoleWriteLine("");
  services.console.Flush();
}
}  // namespace

std::string ErrorLine(const RunError& error) {
  return ErrorMessage(error.number) + " in " + "module " + kModuleName + " at address " + LocationText(error.at);
}

void ErrorStop(const RunError& error, Services& services) {
  Say(services, ErrorLine(error));
  services.files.AbandonAllFiles();
  Platform& platform = services.platform;
  if (!platform.terminal.InputIsTerminal() || !platform.terminal.OutputIsTerminal()) return;
  Say(services, "Hit any key to return to system");
  platform.clock.Sleep(kPauseBeforeKeyMs);
  platform.keyboard.DiscardKeys();
  while (!platform.keyboard.TakeKey(kKeyPollMs)) {
  }
}

}  // namespace kaldo
