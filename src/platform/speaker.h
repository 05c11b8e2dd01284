#pragma once
#include <cstdint>

namespace kaldo {

// The PC speaker as its I/O ports: 0x43 timer mode, 0x42 channel 2 divisor,
// 0x61 gate (bit 0) and speaker data (bit 1).
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void PortOut(std::uint16_t port, std::uint8_t value) = 0;
  virtual std::uint8_t PortIn(std::uint16_t port) = 0;
};

}  // namespace kaldo
