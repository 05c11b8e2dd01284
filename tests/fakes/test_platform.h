#pragma once
// A platform for in-process runs: the real POSIX files (behind a fault
// injector) and the environment as a map; scripted keyboard, settable clock,
// recording speaker and a terminal that keeps what is written to it.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "fakes/faulty_file_system.h"
#include "platform/platform.h"
#include "platform/posix/posix_file_system.h"
#include "platform/screen_cells.h"

namespace kaldo::testing {

class MapEnvironment final : public Environment {
 public:
  std::map<std::string, std::string> values;
  std::string Value(const std::string& name) override {
    const auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  }
};

class RecordingTerminal final : public Terminal {
 public:
  bool inputIsTerminal = false;
  bool outputIsTerminal = false;
  std::string output;
  int presents = 0;
  bool InputIsTerminal() override { return inputIsTerminal; }
  bool OutputIsTerminal() override { return outputIsTerminal; }
  void WriteOutput(const std::string& bytes) override { output += bytes; }
  void Present(const ScreenCells&) override { ++presents; }
};

// Time stands still until someone sleeps; each sleep moves it on.
class FakeClock final : public Clock {
 public:
  std::int64_t nowMs = 12 * 3600 * 1000;  // milliseconds since midnight
  CalendarDate today{2026, 12, 22};
  std::int64_t sleptMs = 0;
  std::vector<int> sleeps;

  TimeOfDay Now() override;
  CalendarDate Today() override { return today; }
  std::uint32_t Ticks() override;
  void Sleep(int milliseconds) override;
  void SetTime(int h, int m, int s, int hundredths) {
    nowMs = ((h * 60LL + m) * 60 + s) * 1000 + hundredths * 10;
  }

 private:
  std::int64_t monotonicMs_ = 0;
};

class ScriptedKeyboard final : public Keyboard {
 public:
  int keys = 0;              // keys waiting
  int keysAfterDiscard = 0;  // keys typed after the next DiscardKeys
  int taken = 0;
  Clock* clock = nullptr;  // a wait for a key sleeps on it
  bool TakeKey(int timeoutMs) override;
  void DiscardKeys() override {
    keys = keysAfterDiscard;
    keysAfterDiscard = 0;
  }
};

struct PortWrite {
  std::uint16_t port;
  std::uint8_t value;
  std::uint32_t tick;
};

class RecordingSpeaker final : public Speaker {
 public:
  explicit RecordingSpeaker(Clock& clock) : clock_(clock) {}
  std::vector<PortWrite> writes;
  std::uint8_t gate = 0;
  void PortOut(std::uint16_t port, std::uint8_t value) override {
    if (port == 0x61) gate = value;
    writes.push_back({port, value, clock_.Ticks()});
  }
  std::uint8_t PortIn(std::uint16_t port) override { return port == 0x61 ? gate : 0; }

 private:
  Clock& clock_;
};

struct TestPlatform {
  TestPlatform() { keyboard.clock = &clock; }
  PosixFileSystem realFiles;
  FaultyFileSystem files{realFiles};
  MapEnvironment environment;
  RecordingTerminal terminal;
  ScriptedKeyboard keyboard;
  FakeClock clock;
  RecordingSpeaker speaker{clock};
  Platform platform{files, environment, terminal, keyboard, clock, speaker};
};

}  // namespace kaldo::testing
