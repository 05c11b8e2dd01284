#include "run/run_door.h"

#include "bulletins/rip_scene.h"
#include "bulletins/text_bulletin.h"
#include "records/caller_totals.h"
#include "records/recent_list.h"
#include "run/config_file.h"
#include "run/drop_file.h"
#include "run/exclusion_list.h"
#include "run/home_paths.h"
#include "run/run_context.h"
#include "run/run_end.h"
#include "run/status_box.h"
#include "support/error_stop.h"
#include "support/services.h"

namespace kaldo {

namespace {

// Runs on other nodes wait this long for the data files before giving up.
constexpr int kLockWaitSeconds = 30;

void RunStages(RunContext& run, Services& services) {
  services.console.ConsoleClear();
  BuildHomePaths(run, services);
  ReadConfig(run, services);
  LocateDropFile(run, services);
  ReadDropFile(run, services);
  ShowStatusBox(services, run.callerName);
  TakeCallerName(run);
  ShowStatusBox(services, run.callerName);
  if (run.callerName.empty()) EndRun(services);
  CheckExclusion(run, services);
  // From here to the end the run owns the data and display files; the lock
  // goes with the other open files at the end.
  services.files.LockFile(run.lockPath, kLockWaitSeconds);
  UpdateCallerTotals(run, services);
  UpdateRecentList(run, services);
  WriteTextBulletin(run, services);
  WriteRipScene(run, services);
  EndRun(services);
}

}  // namespace

int RunDoor(Platform& platform) {
  Services services(platform);
  RunContext run;
  try {
    RunStages(run, services);
  } catch (const RunEnd&) {
  } catch (const RunError& error) {
    ErrorStop(error, services);
  }
  services.files.AbandonAllFiles();
  services.console.Flush();
  return 0;
}

}  // namespace kaldo
