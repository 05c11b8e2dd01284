/*
 * Starts a child on three pipes and later feeds it, drains it and reaps it. StartProcess returns
 * the parent's pipe ends with the child's standard input still open, and FinishProcess must then
 * be called once, since it closes those ends and waits for the pid. RunProcess does both in one
 * go.
 */
#include "fakes/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace kaldo::testing {

StartedProcess StartProcess(const std::string& program, const ProcessOptions& options) {
  int input[2], output[2], error[2];
  // Close-on-exec keeps these descriptors out of other children; one holding a copy of the input's
  // write end would keep this child from seeing end of file. The dup2 copies do not carry the
  // flag.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || pipe2(error, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe");
  }
  // Writing to a child that has already ended then fails with an error instead of killing the test
  // process.
  signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> envText;
  for (const auto& [name, value] : options.environment) envText.push_back(name + "=" + value);
  std::vector<char*> env, argv;
  // Pointers are taken only once envText is complete, since a growing vector moves its strings.
  for (auto& entry : envText) env.push_back(entry.data());
  env.push_back(nullptr);
  std::string programCopy = program;
  std::vector<std::string> args = options.arguments;
  argv.push_back(programCopy.data());
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    dup2(error[1], STDERR_FILENO);
    // The directory changes before execve, so a relative program path is resolved from there.
    // _exit leaves the parent's copied stdio buffers unflushed.
    if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(127);
    execve(program.c_str(), argv.data(), env.data());
    _exit(127);
  }
  // While the parent held the write ends of output and error, its reads would never reach end of
  // file.
  close(input[0]);
  close(output[1]);
  close(error[1]);
  return {child, input[1], output[0], error[0]};
}

ProcessResult FinishProcess(StartedProcess& process, const std::string& input) {
  std::size_t written = 0;
  while (written < input.size()) {
    const ssize_t n = write(process.input, input.data() + written, input.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  close(process.input);
  ProcessResult result;
  char buffer[4096];
  for (ssize_t n; (n = read(process.output, buffer, sizeof buffer)) > 0;) {
    result.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(process.output);
  for (ssize_t n; (n = read(process.error, buffer, sizeof buffer)) > 0;) {
    result.error.append(buffer, static_cast<std::size_t>(n));
  }
  close(process.error);
  int status = 0;
  waitpid(process.pid, &status, 0);
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string ShellOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

ProcessResult RunProcess(const std::string& program, const ProcessOptions& options) {
  StartedProcess process = StartProcess(program, options);
  return FinishProcess(process, options.input);
}

}  // namespace kaldo::testing
