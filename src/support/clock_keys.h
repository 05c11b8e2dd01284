#pragma once
#include <cstdint>

#include "platform/clock.h"
#include "platform/keyboard.h"

namespace kaldo {

// Takes one waiting key, if any, without waiting.
bool KeyWaiting(Keyboard& keyboard);
// Seconds since midnight with hundredths, in single precision.
float ClockSeconds(Clock& clock);
// Waits for n edges of the timer tick; 0 or less returns at once.
void WaitTicks(Clock& clock, std::int32_t n);

}  // namespace kaldo
