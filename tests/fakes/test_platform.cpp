/*
 * Simulates time and keys without real waiting: a sleep only advances counters, and a key wait
 * without a key sleeps on the fake clock.
 */
#include "fakes/test_platform.h"

namespace kaldo::testing {

TimeOfDay FakeClock::Now() {
  const std::int64_t dayMs = 24LL * 3600 * 1000;
  const std::int64_t ms = ((nowMs % dayMs) + dayMs) % dayMs;
  return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
          static_cast<int>(ms / 10 % 100)};
}

std::uint32_t FakeClock::Ticks() {
  // Sleeping 1000 ms gives 18 ticks; SetTime does not affect them.
  return static_cast<std::uint32_t>(monotonicMs_ * 1193182 / 65536 / 1000);
}

void FakeClock::Sleep(int milliseconds) {
  sleeps.push_back(milliseconds);
  sleptMs += milliseconds;
  nowMs += milliseconds;
  monotonicMs_ += milliseconds;
}

bool ScriptedKeyboard::TakeKey(int timeoutMs) {
  if (keys > 0) {
    --keys;
    ++taken;
    return true;
  }
  if (clock) clock->Sleep(timeoutMs);
  return false;
}

}  // namespace kaldo::testing
