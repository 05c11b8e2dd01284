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
};

struct ProcessOptions {
  std::vector<std::string> arguments;
  std::string input;        // piped to standard input, then closed
  std::string directory;    // working directory ("" = this one)
  std::map<std::string, std::string> environment;  // the whole environment
};

ProcessResult RunProcess(const std::string& program, const ProcessOptions& options);

}  // namespace kaldo::testing
