/*
 * Builds the directory tree a door run needs and reads its results back. The constructor makes the
 * fixed directories, then a test writes the configuration and a drop file before it starts the
 * door. A Caller becomes numbered lines, then the full drop file text, then a file in the
 * directory of its node.
 */
#include "fakes/door_home.h"

#include <filesystem>

namespace kaldo::testing {

std::string DropFileText(const std::map<int, std::string>& lines, const std::string& lineEnd) {
  std::string text;
  // Lines without an entry get "Y", and an entry numbered outside 1 to 52 is ignored.
  for (int n = 1; n <= 52; ++n) {
    const auto it = lines.find(n);
    text += (it != lines.end() ? it->second : "Y") + lineEnd;
  }
  return text;
}

std::map<int, std::string> Caller::DropLines() const {
  return {{2, baud},       {4, node},       {10, name},     {11, from},
          {20, graphics},  {28, uploads},   {29, downloads}, {36, alias},
          {44, time},      {52, messages}};
}

Caller TypicalCaller() {
  Caller caller;
  caller.downloads = "14";
  caller.uploads = "5";
  caller.messages = "4";
  return caller;
}

DoorHome::DoorHome() {
  std::filesystem::create_directories(dir_ / "nodes");
  std::filesystem::create_directories(dir_ / "disp");
}

void DoorHome::WriteConfig(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  WriteFile(dir_ / "KALDO.cfg", text);
}

void DoorHome::WriteStandardConfig(const std::string& nameMode, const std::string& label) {
  // The second line is a prefix, not a directory: node "2" makes it nodes/NODE2, which
  // WriteDropFile creates.
  WriteConfig({"Y", dir_ / "nodes/NODE", "unused", nameMode, label, BulletinPath(), RipPath()});
}

void DoorHome::WriteDropFile(const std::string& node, const std::string& text) {
  std::filesystem::create_directories(dir_ / ("nodes/NODE" + node));
  WriteFile(dir_ / ("nodes/NODE" + node + "/DOOR.SYS"), text);
}

void DoorHome::WriteDropFile(const std::string& node, const Caller& caller) {
  WriteDropFile(node, DropFileText(caller.DropLines()));
}

std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files[std::filesystem::relative(entry.path(), dir).string()] = ReadFile(entry.path().string());
    }
  }
  return files;
}

std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only the CR LF pair splits, so a lone CR or LF stays inside its line.
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

}  // namespace kaldo::testing
