#pragma once
#include <string>

namespace kaldo {

// The door's path as a POSIX path: "\" separates names as "/" does, and each
// name is the exact one when it exists, else the first case-insensitive match
// in its directory (in byte order), else the name as written.
std::string ResolvePath(const std::string& path);

// The directory part of a resolved path ("." for a bare name).
std::string DirectoryOf(const std::string& resolved);

// A name as written, or the first entry of directory that matches it
// regardless of letter case.
std::string FindNameInDirectory(const std::string& directory, const std::string& name);

}  // namespace kaldo
