#pragma once
#include <string>

namespace kaldo {

struct ScreenCells;

// The process's standard streams as the door sees them.
class Terminal {
 public:
  virtual ~Terminal() = default;
  virtual bool InputIsTerminal() = 0;
  virtual bool OutputIsTerminal() = 0;
  // Raw bytes to standard output (used only when it is not a terminal).
  virtual void WriteOutput(const std::string& bytes) = 0;
  // Mirrors the screen model; does nothing when standard output is not a terminal.
  virtual void Present(const ScreenCells& screen) = 0;
};

}  // namespace kaldo
