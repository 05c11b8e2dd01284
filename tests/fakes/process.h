#pragma once
// Runs a program as a child process with chosen input, directory and
// environment, and collects its standard output and exit status.

#include <map>
#include <string>
#include <vector>

namespace kaldo::testing {

struct ProcessResult {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string output;
  std::string error;  // standard error
};

struct ProcessOptions {
  std::vector<std::string> arguments;
  std::string input;        // piped to standard input, then closed
  std::string directory;    // working directory ("" = this one)
  std::map<std::string, std::string> environment;  // the whole environment
};

ProcessResult RunProcess(const std::string& program, const ProcessOptions& options);

// The standard output of a shell command.
std::string ShellOutput(const std::string& command);

// A child started with its standard input still open, so that many can be
// released at the same instant.
struct StartedProcess {
  int pid = -1;
  int input = -1;
  int output = -1;
  int error = -1;
};
StartedProcess StartProcess(const std::string& program, const ProcessOptions& options);
// Writes the input, closes it, reads all output and waits for the end.
ProcessResult FinishProcess(StartedProcess& process, const std::string& input);

}  // namespace kaldo::testing
