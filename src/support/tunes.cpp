/*
 * Plays short tunes on the PC speaker through port writes. PlayTune finds a tune in the flat table
 * by its negative marker, sets the timer mode once, then for each note loads a divisor, opens the
 * speaker gate and waits. The gate closes only after the last note, so the notes follow each other
 * without a gap.
 */
#include "support/tunes.h"

#include "support/clock_keys.h"

namespace kaldo {

// Only the markers may be negative: PlayTune searches word by word, and a negative count,
// frequency or duration could be taken for a tune's start. A frequency must not be 0, since it is
// divided by.
const std::array<std::int16_t, 100> kTuneTable = {
    -1,  1,  100,  5,                                                                             //
    -2,  1,  200,  5,                                                                             //
    -3,  1,  400,  5,                                                                             //
    -4,  1,  800,  5,                                                                             //
    -5,  1,  1600, 5,                                                                             //
    -6,  4,  659,  1, 523, 1, 659, 1, 523, 1,                                                     //
    -7,  10, 300,  1, 350, 1, 400, 1, 450, 1, 500, 1, 550, 1, 600, 1, 650, 1, 700, 1, 750, 1,     //
    -8,  8,  1000, 1, 1100, 1, 1200, 1, 1300, 1, 1400, 1, 1500, 1, 1600, 1, 1700, 1,              //
    -9,  6,  200,  1, 400, 1, 800, 1, 1600, 1, 3200, 1, 6400, 1,                                  //
    -10, 7,  220,  1, 330, 1, 440, 1, 660, 1, 880, 1, 1319, 1, 1760, 1,                           //
};

namespace {
constexpr std::uint16_t kTimerMode = 0x43;
constexpr std::uint16_t kTimerChannel2 = 0x42;
constexpr std::uint16_t kSpeakerGate = 0x61;
constexpr std::uint8_t kChannel2SquareWave = 0xB6;
constexpr std::uint32_t kDivisorClock = 1190000;
}  // namespace

void PlayTune(Speaker& speaker, Clock& clock, std::int16_t n) {
  // Comes before the range check, so a silent n waits as well.
  WaitTicks(clock, 1);
  // As unsigned, -1 becomes 65535, so one comparison rejects negative numbers too.
  if (n == 0 || static_cast<std::uint16_t>(n) > 10) return;
  std::size_t at = 0;
  while (at < kTuneTable.size() && kTuneTable[at] != -n) ++at;
  if (at + 1 >= kTuneTable.size()) return;
  const int notes = kTuneTable[at + 1];
  speaker.PortOut(kTimerMode, kChannel2SquareWave);
  for (int i = 0; i < notes; ++i) {
    const auto frequency = static_cast<std::uint32_t>(kTuneTable[at + 2 + 2 * i]);
    const std::int16_t duration = kTuneTable[at + 3 + 2 * i];
    // For 440 Hz this is 1190000 / 440 = 2704, or 0x0A90, sent as 0x90 and then 0x0A. The timer
    // expects the low byte first.
    const std::uint32_t divisor = kDivisorClock / frequency;
    speaker.PortOut(kTimerChannel2, static_cast<std::uint8_t>(divisor & 0xFF));
    speaker.PortOut(kTimerChannel2, static_cast<std::uint8_t>((divisor >> 8) & 0xFF));
    // Sets the two low bits and keeps the port's other bits as they were read.
    speaker.PortOut(kSpeakerGate, speaker.PortIn(kSpeakerGate) | 0x03);
    WaitTicks(clock, duration);
  }
  // Without this the last note would sound on after the return.
  speaker.PortOut(kSpeakerGate, speaker.PortIn(kSpeakerGate) & ~0x03 & 0xFF);
}

}  // namespace kaldo
