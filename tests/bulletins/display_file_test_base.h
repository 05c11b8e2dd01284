#pragma once
// What a display-file writer test needs: a directory, a test platform, the
// run record the writer reads, and the bytes it wrote.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/door_home.h"
#include "fakes/temp_dir.h"
#include "fakes/test_platform.h"
#include "run/run_context.h"
#include "support/services.h"

namespace kaldo::testing {

class DisplayFileTest : public ::testing::Test {
 protected:
  // Reads back what the writer put at path, as lines.
  std::vector<std::string> Written(const std::string& path) {
    bytes = ReadFile(path);
    return CrLfLines(bytes);
  }
  TempDir dir;
  TestPlatform test;
  Services services{test.platform};
  RunContext run;
  std::string bytes;
};

}  // namespace kaldo::testing
