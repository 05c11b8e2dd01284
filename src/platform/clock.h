#pragma once
#include <cstdint>

namespace kaldo {

struct TimeOfDay {
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

struct CalendarDate {
  int year = 1980, month = 1, day = 1;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() = 0;
  virtual CalendarDate Today() = 0;
  // The PC's timer count: 1193182 / 65536 ticks a second, never going back.
  virtual std::uint32_t Ticks() = 0;
  virtual void Sleep(int milliseconds) = 0;
};

}  // namespace kaldo
