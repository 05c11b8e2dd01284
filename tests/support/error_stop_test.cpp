/*
 * Checks how a fatal run error is reported. One test runs a probe program and compares its raw
 * output, another calls ErrorStop directly with fake devices, and the last checks the module and
 * line text that such a report carries.
 */
#include <gtest/gtest.h>

#include "fakes/process.h"
#include "fakes/temp_dir.h"
#include "fakes/test_platform.h"
#include "support/call_site.h"
#include "support/error_stop.h"

namespace kaldo {
namespace {

TEST(ErrorStop, WritesTheExactErrorLineAndEndsWithStatusZero) {
  const auto result = testing::RunProcess(KALDO_ERROR_STOP_PROBE, {.arguments = {"61"}});
  // The status is 0 even though the run ended on an error; the failure shows only in the text.
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.output, "\r\nDisk full in module KALDOD   at address 000E:0123\r\n");
  const auto notFound = testing::RunProcess(KALDO_ERROR_STOP_PROBE, {.arguments = {"76"}});
  EXPECT_EQ(notFound.output, "\r\nPath not found in module KALDOD   at address 000E:0123\r\n");
}

TEST(ErrorStop, WaitsForAKeyOnlyOnAConsole) {
  struct Case {
    bool input, output, waits;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                        Case{true, true, true}}) {
    testing::TestPlatform test;
    // The terminal flags are set before Services is built, so the console starts with the values
    // of this case.
    test.terminal.inputIsTerminal = c.input;
    test.terminal.outputIsTerminal = c.output;
    test.keyboard.keys = 1;
    test.keyboard.keysAfterDiscard = 1;
    Services services(test.platform);
    ErrorStop(RunError{61, CallSite("x.cpp", 1)}, services);
    // A key typed before the pause never counts; one typed after it ends the wait.
    EXPECT_EQ(test.keyboard.taken, c.waits ? 1 : 0);
    EXPECT_EQ(test.clock.sleptMs > 0, c.waits);
    // On a console the line stands on the screen, never raw on the terminal.
    EXPECT_EQ(test.terminal.output.empty(), c.output);
    if (c.output) {
      // The report begins with a line end, so on a fresh console it stands on row 2.
      EXPECT_NE(services.console.RowText(2).find("Disk full in module KALDOD   at"), std::string::npos);
    }
  }
}

TEST(LocationText, NamesTheModuleAndTheLine) {
  EXPECT_EQ(LocationText(CallSite("/src/records/caller_totals.cpp", 57)), "0007:0039");
  EXPECT_EQ(LocationText(CallSite("src\\run\\run_door.cpp", 0x1A2B)), "0002:1A2B");
  EXPECT_EQ(LocationText(CallSite("unknown.cpp", 5)), "0000:0005");
}

}  // namespace
}  // namespace kaldo
