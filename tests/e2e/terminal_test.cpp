/*
 * Runs the door in a real terminal, a detached tmux session of 80 by 25, to check what the
 * in-process fakes cannot show: box characters as they appear on screen, and the terminal settings
 * after the door is killed. The tests wait by polling, because the door runs on its own in the
 * pane. The fixture skips the tests where tmux is not installed and ends its tmux server after
 * each one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "fakes/door_home.h"
#include "fakes/process.h"

namespace kaldo {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Keeps lines that end in a line feed; text after the last one is dropped.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The door in a real 80 x 25 terminal (tmux), read back as the sysop sees it.
class RealTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing::ShellOutput("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  }
  void TearDown() override { testing::ShellOutput(tmux + " kill-server 2>/dev/null"); }
  std::string Capture() { return testing::ShellOutput(tmux + " capture-pane -p -t door"); }
  // The pane once it shows `text`, or as it stands after five seconds.
  std::string WaitForScreen(const std::string& text) {
    std::string screen;
    for (int i = 0; i < 200 && screen.find(text) == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      screen = Capture();
    }
    return screen;
  }

  // A server name with the process id keeps this apart from the user's own tmux, so kill-server in
  // TearDown ends no other session. The empty configuration file keeps personal settings out.
  std::string tmux = "tmux -u -L kaldo-test-" + std::to_string(getpid()) + " -f /dev/null";
};

TEST_F(RealTerminalTest, ShowsTheStatusBoxDrawnWithBoxCharacters) {
  testing::DoorHome home;
  home.WriteStandardConfig();
  testing::Caller caller;
  caller.name = "Ada Quimby";
  home.WriteDropFile("2", caller);
  testing::ShellOutput(tmux + " new-session -d -x 80 -y 25 -s door \"cd '" + home.path() + "' && WCNODEID=2 exec '" KALDO_BINARY
                "'\"");
  const std::string screen = WaitForScreen("Caller: Ada Quimby");
  const auto rows = Lines(screen);
  // The checks below go up to rows[15].
  ASSERT_GE(rows.size(), 16u) << screen;
  const std::string rule = [] {
    std::string r;
    for (int i = 0; i < 53; ++i) r += "\u2500";
    return r;
  }();
  EXPECT_EQ(rows[6], std::string(12, ' ') + "\u250C" + rule + "\u2510") << screen;
  // The box character takes three bytes in UTF-8, hence 12 + 3.
  EXPECT_EQ(rows[14].substr(0, 12 + 3), std::string(12, ' ') + "\u2502") << screen;
  EXPECT_NE(rows[14].find("\u2502        Caller: Ada Quimby"), std::string::npos) << screen;
  EXPECT_EQ(rows[15], std::string(12, ' ') + "\u2514" + rule + "\u2518") << screen;
  EXPECT_NE(rows[8].find("WC Trellow v1.0"), std::string::npos);
  EXPECT_EQ(screen.find('?'), std::string::npos) << screen;
}

TEST_F(RealTerminalTest, LeavesTheTerminalAsItFoundItWhenKilled) {
  testing::DoorHome home;
  home.WriteStandardConfig();
  home.WriteDropFile("2", testing::Caller{});
  // No exec here, unlike the test above: the door has to be a child of the pane's shell so that
  // pkill -P can reach it. The sleep keeps the pane and its tty open after the door has died, so
  // that the settings can still be read.
  testing::ShellOutput(tmux + " new-session -d -x 80 -y 25 -s door \"cd '" + home.path() + "' && WCNODEID=2 '" KALDO_BINARY
                       "'; sleep 30\"");
  ASSERT_NE(WaitForScreen("Caller:").find("Caller:"), std::string::npos);
  auto field = [&](const char* format) {
    std::string text = testing::ShellOutput(tmux + " list-panes -t door -F '" + format + "'");
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  };
  const std::string tty = field("#{pane_tty}");
  const std::string shell = field("#{pane_pid}");
  std::string during = testing::ShellOutput("stty -a -F " + tty);
  EXPECT_NE(during.find("-icanon"), std::string::npos) << during;  // the door's keyboard mode
  testing::ShellOutput("pkill -TERM -P " + shell);
  std::string after;
  // The signal returns at once, so wait until the door is gone, up to five seconds, before reading
  // the settings.
  for (int i = 0; i < 200; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    if (testing::ShellOutput("pgrep -P " + shell + " -x kaldo").empty()) break;
  }
  after = testing::ShellOutput("stty -a -F " + tty);
  // stty marks a setting that is off with a minus, so "-icanon" contains "icanon" too; the leading
  // blank tells them apart. The blank after "echo" keeps out longer names such as echoe.
  EXPECT_NE(after.find(" icanon"), std::string::npos) << after;
  EXPECT_EQ(after.find("-icanon"), std::string::npos) << after;
  EXPECT_NE(after.find(" echo "), std::string::npos) << after;
  EXPECT_EQ(after.find("-echo "), std::string::npos) << after;
}

}  // namespace
}  // namespace kaldo
