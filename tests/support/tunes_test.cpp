/*
 * Checks the tune table, the speaker port writes that PlayTune makes from it, and the clock
 * helpers that time them. The fake clock moves on when the code sleeps, and the recording speaker
 * notes the tick of each write, so note lengths can be measured without real waiting.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "fakes/test_platform.h"
#include "support/clock_keys.h"
#include "support/tunes.h"

namespace kaldo {
namespace {

TEST(TuneTable, HoldsTenTunesInAHundredWords) {
  std::size_t at = 0;
  for (int tune = 1; tune <= 10; ++tune) {
    ASSERT_EQ(kTuneTable[at], -tune);
    // A tune is its negated number, its note count and two words per note, so four notes take 2 +
    // 2 * 4 = 10 words.
    at += 2 + 2 * static_cast<std::size_t>(kTuneTable[at + 1]);
  }
  EXPECT_EQ(at, 100u);
}

TEST(PlayTune, SixPlaysFourOneTickNotes) {
  testing::FakeClock clock;
  testing::RecordingSpeaker speaker(clock);
  PlayTune(speaker, clock, 6);
  const auto& w = speaker.writes;
  // One timer setup, three writes for each of four notes and one to switch the speaker off: 1 + 4
  // * 3 + 1 = 14.
  ASSERT_EQ(w.size(), 14u);
  EXPECT_EQ(w[0].port, 0x43);
  EXPECT_EQ(w[0].value, 0xB6);
  const int divisors[] = {1805, 2275, 1805, 2275};
  for (int note = 0; note < 4; ++note) {
    const testing::PortWrite& low = w[1 + 3 * note];
    const testing::PortWrite& high = w[2 + 3 * note];
    const testing::PortWrite& gate = w[3 + 3 * note];
    EXPECT_EQ(low.port, 0x42);
    EXPECT_EQ(high.port, 0x42);
    // The low byte goes first: 1805 is 0x070D, sent as 0x0D and then 0x07.
    EXPECT_EQ(low.value | (high.value << 8), divisors[note]);
    EXPECT_EQ(gate.port, 0x61);
    // The two low bits of port 0x61 let the timer drive the speaker; clearing them at the end
    // stops the sound.
    EXPECT_EQ(gate.value & 0x03, 0x03);
    // Each note sounds for one tick.
    EXPECT_EQ(w[1 + 3 * (note + 1)].tick - low.tick, 1u);
  }
  EXPECT_EQ(w[13].port, 0x61);
  EXPECT_EQ(w[13].value & 0x03, 0);
  EXPECT_EQ(std::count_if(w.begin(), w.end(), [](const testing::PortWrite& p) { return p.port == 0x43; }), 1);
}

TEST(PlayTune, OtherNumbersAreSilentButLineUpWithATick) {
  for (std::int16_t tune : {0, 11, -1}) {
    testing::FakeClock clock;
    testing::RecordingSpeaker speaker(clock);
    const std::uint32_t start = clock.Ticks();
    PlayTune(speaker, clock, tune);
    EXPECT_TRUE(speaker.writes.empty());
    // A number without a tune still waits for one tick, so callers see the clock move.
    EXPECT_EQ(clock.Ticks() - start, 1u);
  }
}

TEST(WaitTicks, ReturnsAtOnceForNothingAndNeverSpins) {
  testing::FakeClock clock;
  WaitTicks(clock, 0);
  WaitTicks(clock, -5);
  EXPECT_EQ(clock.sleptMs, 0);
  const std::uint32_t start = clock.Ticks();
  WaitTicks(clock, 3);
  EXPECT_EQ(clock.Ticks() - start, 3u);
  // Waiting has to be made of short sleeps: none of zero length, which would be a busy loop, and
  // none above 20 ms. The limit on their count keeps them from getting too small.
  for (int ms : clock.sleeps) EXPECT_TRUE(ms > 0 && ms <= 20);
  EXPECT_LT(clock.sleeps.size(), 60u);
}

TEST(ClockSeconds, CountsSecondsSinceMidnight) {
  testing::FakeClock clock;
  clock.SetTime(12, 34, 56, 78);
  // 12 * 3600 + 34 * 60 + 56 = 45296, plus 78 hundredths.
  EXPECT_FLOAT_EQ(ClockSeconds(clock), 45296.78f);
  clock.SetTime(0, 0, 0, 0);
  EXPECT_FLOAT_EQ(ClockSeconds(clock), 0.0f);
}

}  // namespace
}  // namespace kaldo
