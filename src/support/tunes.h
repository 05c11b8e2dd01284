#pragma once
#include <array>
#include <cstdint>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace kaldo {

// Ten tunes in one run of words: for each, -n, the note count, then
// frequency (Hz) and duration (ticks) pairs.
extern const std::array<std::int16_t, 100> kTuneTable;

// Plays tune n (1 to 10) on the speaker; any other n is silent. Every tune
// first lines up with a tick edge.
void PlayTune(Speaker& speaker, Clock& clock, std::int16_t n);

}  // namespace kaldo
