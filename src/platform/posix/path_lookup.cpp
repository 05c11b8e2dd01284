/*
 * Turns the door's paths into POSIX paths by walking them name by name. Each name is looked up in
 * the directory resolved so far, so a corrected parent is used for the names below it.
 */
#include "platform/posix/path_lookup.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <optional>
#include <vector>

namespace kaldo {

namespace {

// Empty names are dropped: "a\b//c/" gives a, b and c.
std::vector<std::string> SplitNames(const std::string& path) {
  std::vector<std::string> names;
  std::string name;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      if (!name.empty()) names.push_back(name);
      name.clear();
    } else {
      name += c;
    }
  }
  if (!name.empty()) names.push_back(name);
  return names;
}

std::string Join(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory == "/") return "/" + name;
  return directory + "/" + name;
}

bool Exists(const std::string& path) {
  struct stat info;
  // lstat does not follow links, so a link whose target is gone still counts as existing.
  return lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string FindNameInDirectory(const std::string& directory, const std::string& name) {
  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return name;
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir)) {
    const std::string candidate = entry->d_name;
    // readdir has no fixed order, so the smallest name in byte order is kept: "Readme" finds
    // "README" before "readme".
    if (strcasecmp(candidate.c_str(), name.c_str()) == 0 && (!best || candidate < *best)) best = candidate;
  }
  closedir(dir);
  return best.value_or(name);
}

std::string ResolvePath(const std::string& path) {
  const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
  std::string resolved = absolute ? "/" : "";
  for (const std::string& name : SplitNames(path)) {
    const std::string exact = Join(resolved, name);
    if (name == "." || name == ".." || Exists(exact)) {
      resolved = exact;
    } else {
      // A name without a match stays as written, which lets a new file be created under it.
      resolved = Join(resolved, FindNameInDirectory(resolved, name));
    }
  }
  // An empty path becomes the working directory.
  if (resolved.empty()) resolved = ".";
  return resolved;
}

std::string DirectoryOf(const std::string& resolved) {
  const auto slash = resolved.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return resolved.substr(0, slash);
}

}  // namespace kaldo
