/*
 * Reads local time and date from the system's real-time clock, and ticks from the monotonic one,
 * which setting the time does not move back.
 */
#include "platform/posix/posix_clock.h"

#include <cerrno>
#include <ctime>

namespace kaldo {

namespace {
std::tm LocalNow(long* nanoseconds = nullptr) {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  if (nanoseconds) *nanoseconds = now.tv_nsec;
  return local;
}
}  // namespace

TimeOfDay PosixClock::Now() {
  long nanoseconds = 0;
  const std::tm local = LocalNow(&nanoseconds);
  // A leap second can show as 60 and is held at 59. 987654321 nanoseconds give 98 hundredths.
  return {local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
          static_cast<int>(nanoseconds / 10'000'000)};
}

CalendarDate PosixClock::Today() {
  const std::tm local = LocalNow();
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::uint32_t PosixClock::Ticks() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  // 1193182 / 65536 ticks a second.
  const std::uint64_t scaled = static_cast<std::uint64_t>(now.tv_sec) * 1193182u +
                               static_cast<std::uint64_t>(now.tv_nsec) * 1193182u / 1'000'000'000u;
  // Ten seconds scale to 11931820, which gives 182 ticks. The cast wraps the count at 32 bits.
  return static_cast<std::uint32_t>(scaled / 65536u);
}

void PosixClock::Sleep(int milliseconds) {
  if (milliseconds <= 0) return;
  timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
  // An interrupted nanosleep stores the time left in pause, so the loop sleeps just the rest.
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

}  // namespace kaldo
