#include "support/clock_keys.h"

namespace kaldo {

namespace {
// Short enough to catch a tick edge (about 55 ms) closely, long enough not to spin.
constexpr int kTickPollMs = 5;
}  // namespace

bool KeyWaiting(Keyboard& keyboard) { return keyboard.TakeKey(0); }

float ClockSeconds(Clock& clock) {
  const TimeOfDay now = clock.Now();
  const float whole = static_cast<float>((now.hours * 60 + now.minutes) * 60 + now.seconds);
  return whole + static_cast<float>(now.hundredths) / 100.0f;
}

void WaitTicks(Clock& clock, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint8_t start = static_cast<std::uint8_t>(clock.Ticks());
    while (static_cast<std::uint8_t>(clock.Ticks()) == start) clock.Sleep(kTickPollMs);
  }
}

}  // namespace kaldo
