#pragma once
// The door's view of files and directories. Every operation that can fail
// returns 0 or the run error number that its failure means (see
// support/error_messages.h); the POSIX implementation maps errno in one place.
// Paths are the door's own texts: "\" separates names as "/" does, and each
// name is found regardless of letter case.

#include <cstddef>
#include <cstdint>
#include <string>

namespace kaldo {

using FileHandle = int;

enum class OpenMode { Read, ReadWrite, WriteOnly };

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Probes: they never fail, they answer.
  // A regular file, or a link to one; "*" and "?" in the last name match as patterns.
  virtual bool FileExists(const std::string& path) = 0;
  virtual void DeleteFile(const std::string& path) = 0;
  // The working directory, or the empty text when it cannot be read.
  virtual std::string CurrentDirectory() = 0;

  // Opens an existing file; a missing file gives 53, a missing directory 76.
  virtual int Open(const std::string& path, OpenMode mode, FileHandle& file) = 0;
  // Creates an empty file when none exists; an existing file is left alone.
  virtual int Create(const std::string& path) = 0;
  virtual int ReadAt(FileHandle file, std::uint64_t offset, char* buffer, std::size_t size,
                     std::size_t& got) = 0;
  // Writes all of data in one call; storing fewer bytes gives 61.
  virtual int WriteAt(FileHandle file, std::uint64_t offset, const char* data, std::size_t size) = 0;
  virtual int Size(FileHandle file, std::uint64_t& size) = 0;
  virtual int Truncate(FileHandle file, std::uint64_t size) = 0;
  virtual int Sync(FileHandle file) = 0;
  virtual int Close(FileHandle file) = 0;

  // A new, private file in the directory of path (after following a symbolic
  // link), with the permission bits of the file it will replace. Callers hold
  // the door's lock, so replacements of path left by a killed run are removed.
  virtual int CreateReplacement(const std::string& path, FileHandle& file,
                                std::string& replacementPath) = 0;
  // Renames the replacement over path (over the file a link points to).
  virtual int CommitReplacement(const std::string& replacementPath, const std::string& path) = 0;
  // Removes a replacement that will not be committed; never fails.
  virtual void DiscardReplacement(const std::string& replacementPath) = 0;

  // An exclusive lock on path (created when missing), held until Close;
  // waits up to timeoutSeconds, then gives 70.
  virtual int Lock(const std::string& path, int timeoutSeconds, FileHandle& file) = 0;
};

}  // namespace kaldo
