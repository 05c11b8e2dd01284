#pragma once
#include <cstdint>

#include "platform/speaker.h"

namespace kaldo {

// The speaker's ports, sounded as well as this host can: the Linux console's
// tone when the door runs on one, else one terminal bell per tune when
// standard output is a terminal, else silence. The tune logic keeps its
// timing in every case.
class PosixSpeaker final : public Speaker {
 public:
  explicit PosixSpeaker(bool outputIsTerminal);
  void PortOut(std::uint16_t port, std::uint8_t value) override;
  std::uint8_t PortIn(std::uint16_t port) override;

 private:
  void Sound(bool on);
  bool outputIsTerminal_;
  bool consoleTone_ = false;
  bool bellDue_ = false;
  bool highByteNext_ = false;
  std::uint16_t divisor_ = 0;
  std::uint8_t gate_ = 0;
};

}  // namespace kaldo
