/*
 * Keeps the terminal checks made at construction, along with the last screen presented and the
 * window size it was drawn for.
 */
#pragma once
#include <memory>

#include "platform/screen_cells.h"
#include "platform/terminal.h"

namespace kaldo {

class PosixTerminal final : public Terminal {
 public:
  PosixTerminal();
  bool InputIsTerminal() override { return inputIsTerminal_; }
  bool OutputIsTerminal() override { return outputIsTerminal_; }
  void WriteOutput(const std::string& bytes) override;
  void Present(const ScreenCells& screen) override;

 private:
  bool inputIsTerminal_;
  bool outputIsTerminal_;
  std::unique_ptr<ScreenCells> shown_;  // what the terminal shows now
  // No real window has 0 rows, so the first Present counts as a resize.
  int shownRows_ = 0, shownColumns_ = 0;
};

}  // namespace kaldo
