/*
 * Declares the POSIX side of the FileSystem interface. Reads and writes carry their own offset, so
 * callers keep track of positions themselves. The calls returning int hand their results back
 * through reference parameters, which leaves the return value for the outcome. CreateReplacement
 * hands back a path that then goes to either CommitReplacement or DiscardReplacement.
 */
#pragma once
#include "platform/file_system.h"

namespace kaldo {

class PosixFileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) override;
  void DeleteFile(const std::string& path) override;
  std::string CurrentDirectory() override;
  int Open(const std::string& path, OpenMode mode, FileHandle& file) override;
  int Create(const std::string& path) override;
  int ReadAt(FileHandle file, std::uint64_t offset, char* buffer, std::size_t size, std::size_t& got) override;
  int WriteAt(FileHandle file, std::uint64_t offset, const char* data, std::size_t size) override;
  int Size(FileHandle file, std::uint64_t& size) override;
  int Truncate(FileHandle file, std::uint64_t size) override;
  int Sync(FileHandle file) override;
  int Close(FileHandle file) override;
  int CreateReplacement(const std::string& path, FileHandle& file, std::string& replacementPath) override;
  int CommitReplacement(const std::string& replacementPath, const std::string& path) override;
  void DiscardReplacement(const std::string& replacementPath) override;
  int Lock(const std::string& path, int timeoutSeconds, FileHandle& file) override;
};

}  // namespace kaldo
