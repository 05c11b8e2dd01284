/*
 * Checks the box that names the caller: how it is drawn, how long it stays and what the screen
 * looks like afterwards. Since the box is cleared when the wait ends, the first fixture copies the
 * screen at the moment it is presented. The second fixture measures the wait by the time the fake
 * clock has slept. A waiting key cuts the wait short, so each test sets the number of keys before
 * the box is shown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fakes/test_platform.h"
#include "run/status_box.h"
#include "support/services.h"

namespace kaldo {
namespace {

// The box drawn with the wait cut short, so the screen can be read before the clear.
class StatusBoxTest : public ::testing::Test {
 protected:
  StatusBoxTest() { test.keyboard.keys = 0; }
  // Draws the box and captures the screen as it stands during the wait.
  ScreenCells ShownBox(const std::string& name) {
    struct CapturingTerminal : Terminal {
      ScreenCells during;
      int presents = 0;
      bool InputIsTerminal() override { return false; }
      bool OutputIsTerminal() override { return false; }
      void WriteOutput(const std::string&) override {}
      void Present(const ScreenCells& cells) override {
        // The first screen presented is the box itself. Later ones would overwrite it with the
        // cleared screen.
        if (presents++ == 0) during = cells;
      }
    } terminal;
    Platform platform{test.files, test.environment, terminal, test.keyboard, test.clock, test.speaker};
    Services services(platform);
    // One waiting key ends the wait at once, so the drawing tests do not depend on the clock.
    test.keyboard.keys = 1;
    ShowStatusBox(services, name);
    return terminal.during;
  }
  // The string counts from 0 while `Attr` counts columns from 1: index 12 here is column 13 there.
  static std::string Row(const ScreenCells& cells, int row) {
    return std::string(cells.chars.begin() + ScreenCells::Index(row, 1),
                       cells.chars.begin() + ScreenCells::Index(row, 1) + 80);
  }
  static std::uint8_t Attr(const ScreenCells& cells, int row, int column) {
    return cells.attrs[ScreenCells::Index(row, column)];
  }
  testing::TestPlatform test;
};

TEST_F(StatusBoxTest, DrawsTheFrameTitleAndCallerLine) {
  const ScreenCells box = ShownBox("");
  // The frame covers columns 13 to 67: a corner, 53 line characters and a corner, 55 in total.
  EXPECT_EQ(Row(box, 7).substr(12, 55), "\xDA" + std::string(53, '\xC4') + "\xBF");
  for (int row = 8; row <= 15; ++row) {
    EXPECT_EQ(Row(box, row)[12], '\xB3') << row;
    EXPECT_EQ(Row(box, row)[66], '\xB3') << row;
  }
  EXPECT_EQ(Row(box, 16).substr(12, 55), "\xC0" + std::string(53, '\xC4') + "\xD9");
  EXPECT_EQ(Row(box, 9).substr(13, 38), "                 WC Trellow v1.0      ");
  EXPECT_NE((Row(box, 10) + Row(box, 11) + Row(box, 12)).find("KALDO"), std::string::npos);
  // The 53 columns inside are 16 for the label and 37 for the name, which therefore starts at
  // column 13 + 1 + 16 = 30.
  EXPECT_EQ(Row(box, 15).substr(13, 53), "        Caller: " + std::string(37, ' '));
  EXPECT_EQ(Row(box, 6), std::string(80, ' '));
  EXPECT_EQ(Row(box, 17), std::string(80, ' '));
  EXPECT_EQ(Attr(box, 7, 13), 0x1F);
  EXPECT_EQ(Attr(box, 16, 67), 0x1F);
  EXPECT_EQ(Attr(box, 9, 14), 0x1E);
  EXPECT_EQ(Attr(box, 14, 14), 0x1F);  // a row with no text keeps the frame's blue
  // Columns 12 and 68 lie just outside the frame and must keep the normal colour.
  EXPECT_EQ(Attr(box, 7, 12), 0x07);
  EXPECT_EQ(Attr(box, 7, 68), 0x07);
  EXPECT_EQ(box.cursorRow, 22);
  EXPECT_EQ(box.cursorColumn, 1);
}

TEST_F(StatusBoxTest, PlacesTheNameFromColumn30) {
  const std::string name37(37, 'N');
  // 37 characters fill columns 30 to 66 exactly, and the right edge in column 67 must survive.
  const ScreenCells box = ShownBox(name37);
  EXPECT_EQ(Row(box, 15).substr(29, 37), name37);
  EXPECT_EQ(Row(box, 15)[66], '\xB3');
  EXPECT_EQ(Attr(box, 15, 30), 0x1E);

  const std::string name60(60, 'L');
  // From column 30 there are 51 columns left in the row, too few for 60 characters. The name then
  // moves as a whole to the start of row 16, over the bottom edge, and its place in row 15 stays
  // blank.
  const ScreenCells wide = ShownBox(name60);
  EXPECT_EQ(Row(wide, 15).substr(13, 53), "        Caller: " + std::string(37, ' '));
  EXPECT_EQ(Row(wide, 16).substr(0, 60), name60);
}

TEST_F(StatusBoxTest, LeavesTheTextAreaBlankAndRow25Alone) {
  Services services(test.platform);
  // Row 25 is filled before the box appears, to prove that neither drawing nor clearing reaches
  // it.
  services.console.ConsoleMoveTo(25, 1);
  services.console.ConsoleWrite("node status");
  test.keyboard.keys = 1;
  ShowStatusBox(services, "Ada");
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(services.console.RowText(row), std::string(80, ' '));
    EXPECT_EQ(services.console.AttributeAt(row, 40), 0x07);
  }
  EXPECT_EQ(services.console.RowText(25).substr(0, 11), "node status");
  EXPECT_EQ(services.console.CursorRow(), 1);
  EXPECT_EQ(services.console.CursorColumn(), 1);
}

class StatusBoxWaitTest : public ::testing::Test {
 protected:
  // Seconds the box stayed up, with the clock started at `startMs` past midnight.
  double WaitSeconds(std::int64_t startMs, int keys) {
    test.clock.nowMs = startMs;
    test.keyboard.keys = keys;
    // The slept time adds up over several boxes, so the wait is the difference and not the total.
    const std::int64_t before = test.clock.sleptMs;
    ShowStatusBox(services, "Ada");
    return (test.clock.sleptMs - before) / 1000.0;
  }
  testing::TestPlatform test;
  Services services{test.platform};
};

TEST_F(StatusBoxWaitTest, EndsAtTheFirstReadingOfStartPlusTwo) {
  struct Case {
    std::int64_t startMs;  // milliseconds into the second
    double endsAt;         // the time of day the wait ends
  };
  const std::int64_t noon = 12LL * 3600 * 1000;
  // 12:00:00.40 reads 43200, so the wait ends at the first reading of 43202: 43201.50.
  // 12:00:00.60 reads 43201 and ends at 43202.50; a half second goes to the even
  // neighbour, so 12:00:00.50 reads 43200 and 12:00:01.50 reads 43202.
  for (const Case& c : {Case{400, 43201.50}, Case{600, 43202.50}, Case{500, 43201.50}, Case{1500, 43203.50}}) {
    const double waited = WaitSeconds(noon + c.startMs, 0);
    const double end = (noon + c.startMs) / 1000.0 + waited;
    // Within two polls of the ideal instant.
    EXPECT_NEAR(end, c.endsAt, 0.045) << c.startMs;
    EXPECT_GT(waited, 1.0);
    EXPECT_LE(waited, 2.045);
  }
}

TEST_F(StatusBoxWaitTest, AKeyEndsTheWaitAtTheFirstPollAndOnlyOneIsTaken) {
  // A wait of exactly 0 means the keyboard is asked before the first sleep. The second key must be
  // left for the next box.
  EXPECT_EQ(WaitSeconds(43200000, 2), 0.0);
  EXPECT_EQ(test.keyboard.keys, 1);
  EXPECT_EQ(WaitSeconds(43200000, test.keyboard.keys), 0.0);
  EXPECT_EQ(test.keyboard.taken, 2);
  EXPECT_GT(WaitSeconds(43200000, 0), 1.0);
}

TEST_F(StatusBoxWaitTest, EndsAcrossMidnight) {
  // The box opens 300 ms before midnight, so start plus two lies beyond the last second of the
  // day. A plain comparison with the time of day would not be met, yet the wait must still end
  // after about two seconds.
  const double waited = WaitSeconds(24LL * 3600 * 1000 - 300, 0);
  EXPECT_GT(waited, 1.0);
  EXPECT_LE(waited, 2.1);
}

TEST_F(StatusBoxWaitTest, SleepsBetweenPollsInsteadOfSpinning) {
  WaitSeconds(43200000, 0);
  for (int ms : test.clock.sleeps) EXPECT_LE(ms, 20);
  // Noon reads 43200, and 43202 is first read at 43201.50, so the wait is 1.5 seconds. Sleeps of
  // 20 ms make about 75 polls, and the limit of 120 rules out sleeps averaging 12.5 ms or less.
  EXPECT_LT(test.clock.sleeps.size(), 120u);
}

}  // namespace
}  // namespace kaldo
