/*
 * Draws a framed box into the console's cell model, holds it for a short time and clears it again.
 * Drawing changes only the model, so the box appears at the first Flush, which must come before
 * the wait, and goes at the second.
 */
#include "run/status_box.h"

#include <cmath>

#include "support/clock_keys.h"

namespace kaldo {

namespace {

constexpr int kKeyPollMs = 20;
// Past the longest normal wait (two seconds), whatever the time of day does.
constexpr std::uint32_t kLongestWaitTicks = 37;
constexpr int kSecondsPerDay = 24 * 60 * 60;

const std::string kTitle = "                 WC Trellow v1.0      ";
const std::string kCredits[3] = {
    "        KALDO - the last callers of your board",
    "     text bulletin and RIPscrip scene, every call",
    "        written by the KALDO developers, 2026",
};

// Each row is placed anew because ConsoleWriteLine leaves the cursor in column 1 of the next row.
// Two corners and 53 cells take columns 13 to 67, so the texts start at 14.
void DrawFrame(Console& console) {
  const std::string rule(53, '\xC4');
  const std::string top = "\xDA" + rule + "\xBF";
  const std::string side = "\xB3" + std::string(53, ' ') + "\xB3";
  const std::string bottom = "\xC0" + rule + "\xD9";
  for (int row = 7; row <= 16; ++row) {
    console.ConsoleMoveTo(row, 13);
    console.ConsoleColours(15, 1);
    console.ConsoleWriteLine(row == 7 ? top : row == 16 ? bottom : side);
  }
}

void DrawTexts(Console& console, const std::string& callerName) {
  console.ConsoleColours(14, 1);
  const std::string* texts[] = {&kTitle, &kCredits[0], &kCredits[1], &kCredits[2]};
  int row = 9;
  for (const std::string* text : texts) {
    console.ConsoleMoveTo(row++, 14);
    console.ConsoleWriteLine(*text);
  }
  console.ConsoleMoveTo(13, 14);
  console.ConsoleWriteLine("");
  console.ConsoleMoveTo(15, 14);
  console.ConsoleWrite("        Caller: ");
  console.ConsoleWriteLine(callerName);
}

// The time of day to the nearest second, a half going to the even one.
int ClockReading(Clock& clock) { return static_cast<int>(std::nearbyint(ClockSeconds(clock))); }

// Ends at the first reading past start + 1, or at a key, which is consumed.
void WaitForKeyOrTime(Platform& platform) {
  Clock& clock = platform.clock;
  const std::uint32_t startTicks = clock.Ticks();
  int last = ClockReading(clock);
  // The reading must pass this: a start at 10.4 reads 10, the deadline is 11, and the wait ends at
  // 11.5, which rounds to 12.
  const int deadline = last + 1;
  int dayOffset = 0;
  for (;;) {
    int reading = ClockReading(clock) + dayOffset;
    // After a last reading of 86399, a 0 becomes 86400 and stays comparable with the deadline;
    // dayOffset carries the day into later readings.
    if (reading < last - kSecondsPerDay / 2) {  // midnight passed
      dayOffset += kSecondsPerDay;
      reading += kSecondsPerDay;
    }
    last = reading;
    // Waiting here for a key also paces the loop.
    if (platform.keyboard.TakeKey(kKeyPollMs)) return;
    if (reading > deadline) return;
    // A clock set back by an hour would hold the reading below the deadline, so ticks limit the
    // wait too.
    if (clock.Ticks() - startTicks > kLongestWaitTicks) return;
  }
}

}  // namespace

void ShowStatusBox(Services& services, const std::string& callerName) {
  Console& console = services.console;
  DrawFrame(console);
  DrawTexts(console, callerName);
  console.ConsoleMoveTo(22, 1);
  console.Flush();
  WaitForKeyOrTime(services.platform);
  console.ConsoleColours(7, 0);
  console.ConsoleClearTextArea();
  console.Flush();
}

}  // namespace kaldo
