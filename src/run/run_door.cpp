#include "run/run_door.h"

#include "support/error_stop.h"
#include "support/services.h"

namespace kaldo {

int RunDoor(Platform& platform) {
  Services services(platform);
  try {
    services.console.ConsoleClear();
    services.files.CloseAllFiles();
  } catch (const RunEnd&) {
    services.files.AbandonAllFiles();
  } catch (const RunError& error) {
    ErrorStop(error, services);
  }
  services.console.Flush();
  return 0;
}

}  // namespace kaldo
