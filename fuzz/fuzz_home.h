#pragma once
// A private directory in memory for one fuzzing process, reused by every input.

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace kaldo::fuzzing {

inline const std::string& FuzzHome() {
  static const std::string home = [] {
    const char* base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/kaldo-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    return pattern;
  }();
  return home;
}

inline void Empty(const std::string& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
}

}  // namespace kaldo::fuzzing
