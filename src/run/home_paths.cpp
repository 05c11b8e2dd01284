/*
 * Fixes the full paths of the data files from the working directory, so it has to run before any
 * step that opens one of them.
 */
#include "run/home_paths.h"

namespace kaldo {

void BuildHomePaths(RunContext& run, Services& services) {
  std::string home = services.files.CurrentDirectoryText();
  if (home.empty() || home.back() != '/') home += '/';
  run.homeDir = home;
  run.configPath = home + "KALDO.cfg";
  run.totalsPath = home + "user01.dat";
  run.listPath = home + "uss002.dat";
  run.mirrorPath = home + "temp002.dat";
  run.exclusionPath = home + "exclude.txt";
  run.lockPath = home + "kaldo.lck";
}

}  // namespace kaldo
