/*
 * Writes to standard output and keeps its picture in step with the screen model. Present compares
 * the new cells with the copy from the previous call and sends what RenderScreen returns for them.
 * A change of window size makes that copy useless, so the screen is cleared and drawn without it.
 */
#include "platform/posix/posix_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "support/screen_render.h"

namespace kaldo {

PosixTerminal::PosixTerminal()
    : inputIsTerminal_(isatty(STDIN_FILENO) == 1), outputIsTerminal_(isatty(STDOUT_FILENO) == 1) {}

void PosixTerminal::WriteOutput(const std::string& bytes) {
  const char* data = bytes.data();
  std::size_t size = bytes.size();
  while (size > 0) {
    const ssize_t n = write(STDOUT_FILENO, data, size);
    // A failed write drops the remaining bytes; the caller is not told.
    if (n <= 0) return;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

void PosixTerminal::Present(const ScreenCells& screen) {
  if (!outputIsTerminal_) return;
  winsize size{};
  int rows = kScreenRows, columns = kScreenColumns;
  // Some terminals report a size of 0, so 25 x 80 stands in.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows = size.ws_row;
    columns = size.ws_col;
  }
  const bool resized = rows != shownRows_ || columns != shownColumns_;
  std::string bytes = resized ? "\x1b[0m\x1b[2J" : "";
  bytes += RenderScreen(resized ? nullptr : shown_.get(), screen, rows, columns);
  if (!shown_) shown_ = std::make_unique<ScreenCells>();
  *shown_ = screen;
  shownRows_ = rows;
  shownColumns_ = columns;
  if (!bytes.empty()) WriteOutput(bytes);
}

}  // namespace kaldo
