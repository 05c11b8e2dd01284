/*
 * Declares the clock that answers the Clock interface from POSIX system calls.
 */
#pragma once
#include "platform/clock.h"

namespace kaldo {

class PosixClock final : public Clock {
 public:
  TimeOfDay Now() override;
  CalendarDate Today() override;
  std::uint32_t Ticks() override;
  void Sleep(int milliseconds) override;
};

}  // namespace kaldo
