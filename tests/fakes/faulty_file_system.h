#pragma once
// Wraps a real file system and fails one chosen operation: the k-th fallible
// call of the run, or the first call of one kind on a path that contains a
// given text. A failed write may store part of its bytes first, as a full
// disk does.

#include <map>
#include <string>

#include "platform/file_system.h"

namespace kaldo::testing {

enum class FaultCall { Any, Open, Create, Read, Write, Size, Truncate, Sync, Close, Replace, Commit, Lock };

struct Fault {
  int error = 0;                 // the run error number the call gives
  long onCall = 0;               // fail the onCall-th fallible call (from 1); 0 = by path
  FaultCall call = FaultCall::Any;
  std::string pathContains;      // with onCall 0: fail calls on such a path
  bool partialWrite = false;     // a failing write first stores half its bytes
  int times = 1;                 // how many calls in a row fail
  int skip = 0;                  // matching calls let through before the first failure
};

class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& real) : real_(real) {}
  void Inject(const Fault& fault) {
    fault_ = fault;
    fired_ = false;
    failed_ = 0;
    skipped_ = 0;
  }
  long Calls() const { return calls_; }
  bool Fired() const { return fired_; }
  // The kind and path of the call that failed, for messages.
  const std::string& FiredAt() const { return firedAt_; }

  bool FileExists(const std::string& path) override { return real_.FileExists(path); }
  void DeleteFile(const std::string& path) override { real_.DeleteFile(path); }
  std::string CurrentDirectory() override { return real_.CurrentDirectory(); }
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
  void DiscardReplacement(const std::string& replacementPath) override { real_.DiscardReplacement(replacementPath); }
  int Lock(const std::string& path, int timeoutSeconds, FileHandle& file) override;

 private:
  bool Fails(FaultCall call, const std::string& path);
  std::string PathOf(FileHandle file) const;

  FileSystem& real_;
  Fault fault_;
  long calls_ = 0;
  bool fired_ = false;
  int failed_ = 0;
  int skipped_ = 0;
  std::string firedAt_;
  std::map<FileHandle, std::string> paths_;
};

}  // namespace kaldo::testing
