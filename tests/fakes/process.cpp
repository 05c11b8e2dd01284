#include "fakes/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace kaldo::testing {

ProcessResult RunProcess(const std::string& program, const ProcessOptions& options) {
  int input[2], output[2];
  if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("pipe");
  signal(SIGPIPE, SIG_IGN);
  const pid_t child = fork();
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    close(input[0]);
    close(input[1]);
    close(output[0]);
    close(output[1]);
    if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(127);
    std::vector<std::string> envText;
    for (const auto& [name, value] : options.environment) envText.push_back(name + "=" + value);
    std::vector<char*> env, argv;
    for (auto& entry : envText) env.push_back(entry.data());
    env.push_back(nullptr);
    std::string programCopy = program;
    argv.push_back(programCopy.data());
    std::vector<std::string> args = options.arguments;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execve(program.c_str(), argv.data(), env.data());
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  std::size_t written = 0;
  while (written < options.input.size()) {
    const ssize_t n = write(input[1], options.input.data() + written, options.input.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  close(input[1]);
  ProcessResult result;
  char buffer[4096];
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, static_cast<std::size_t>(n));
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace kaldo::testing
