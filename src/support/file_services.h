#pragma once
// Files as the door's stages use them: probes that answer, and open files
// (line readers, line writers, record files) that are tracked here so that
// every end of the run can close what is still open. A failed operation
// raises a RunError; nothing here returns an error code.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/environment.h"
#include "platform/file_system.h"
#include "support/call_site.h"

namespace kaldo {

class OpenFile {
 public:
  virtual ~OpenFile() = default;
  bool IsOpen() const { return open_; }

 protected:
  friend class FileServices;
  // Writes out what is buffered and closes; raises on failure.
  virtual void Close(CallSite at) = 0;
  // Closes at an error end: never raises, and never makes a half-written
  // display file visible.
  virtual void Abandon() noexcept = 0;
  bool open_ = true;
};

class TextReader final : public OpenFile {
 public:
  TextReader(FileSystem& fs, FileHandle file) : fs_(fs), file_(file) {}
  // True at the end of the file or at a Ctrl-Z; consumes nothing.
  bool AtTextEnd(CallSite at = {});
  // One line without its end: CR LF, CR alone or LF alone ends it; NUL bytes
  // are dropped; a Ctrl-Z ends the file.
  std::string ReadTextLine(CallSite at = {});

 private:
  void Close(CallSite at) override;
  void Abandon() noexcept override;
  int Peek(CallSite at);  // the next byte, or -1 at the end of the file
  void Advance() { ++index_; }

  FileSystem& fs_;
  FileHandle file_;
  std::vector<char> buffer_;
  std::size_t index_ = 0;
  std::uint64_t nextOffset_ = 0;
  bool atEnd_ = false;
};

class TextWriter final : public OpenFile {
 public:
  // A direct writer cuts the file's earlier content at its first write-out.
  // A replacing writer fills a new file beside the target and puts it in
  // place only when closed, so readers see the old file or the new one.
  TextWriter(FileSystem& fs, FileHandle file, std::string replacementPath, std::string targetPath)
      : fs_(fs), file_(file), replacementPath_(std::move(replacementPath)), targetPath_(std::move(targetPath)) {}
  // The text's bytes unchanged, then CR LF.
  void WriteTextLine(std::string_view text, CallSite at = {});

 private:
  void Close(CallSite at) override;
  void Abandon() noexcept override;
  void WriteOut(CallSite at);
  [[noreturn]] void Fail(int error, CallSite at);
  bool Replacing() const { return !replacementPath_.empty(); }

  FileSystem& fs_;
  FileHandle file_;
  std::string replacementPath_;
  std::string targetPath_;
  std::string buffer_;
  std::uint64_t written_ = 0;
  bool cut_ = false;
};

class RecordFile final : public OpenFile {
 public:
  RecordFile(FileSystem& fs, FileHandle file, std::size_t recordLength) : fs_(fs), file_(file), length_(recordLength) {}
  std::size_t RecordLength() const { return length_; }
  // Whole records in the file; a shorter tail does not count.
  std::int64_t RecordCount(CallSite at = {});
  // Record n (from 1); bytes past the end of the file read as zeros.
  std::string ReadRecord(std::int64_t n, CallSite at = {});
  // The number of the first whole record that `matches` accepts, or 0: one
  // buffered pass over the file, each record seen in place.
  template <typename Match>
  std::int64_t FindRecord(Match&& matches, CallSite at = {}) {
    const std::int64_t count = RecordCount(at);
    for (std::int64_t k = 1; k <= count;) {
      const std::uint64_t offset = OffsetOf(k, at);
      Bring(offset, at);
      const auto from = static_cast<std::size_t>(offset - cacheOffset_);
      const std::size_t inWindow = from <= cache_.size() ? (cache_.size() - from) / length_ : 0;
      if (inWindow == 0) break;  // the file ended early
      const char* record = cache_.data() + from;
      for (std::size_t i = 0; i < inWindow && k <= count; ++i, ++k, record += length_) {
        if (matches(std::string_view(record, length_))) return k;
      }
    }
    return 0;
  }
  // Writes record n in one system call.
  void WriteRecord(std::int64_t n, std::string_view bytes, CallSite at = {});
  // Writes consecutive records from n on, all in one system call.
  void WriteRecords(std::int64_t n, std::string_view bytes, CallSite at = {});

 private:
  void Close(CallSite at) override;
  void Abandon() noexcept override;
  std::uint64_t OffsetOf(std::int64_t n, CallSite at) const;
  void Fill(std::uint64_t offset, CallSite at);
  // Makes sure the record at offset is in the cache, as far as the file holds it.
  void Bring(std::uint64_t offset, CallSite at);

  FileSystem& fs_;
  FileHandle file_;
  std::size_t length_;
  std::vector<char> cache_;
  std::uint64_t cacheOffset_ = 0;
};

class FileServices {
 public:
  FileServices(FileSystem& fs, Environment& environment) : fs_(fs), environment_(environment) {}
  ~FileServices();
  FileServices(const FileServices&) = delete;
  FileServices& operator=(const FileServices&) = delete;

  bool FileExists(const std::string& path);
  void DeleteFile(const std::string& path);
  std::string CurrentDirectoryText();
  std::string EnvironmentValue(const std::string& name, CallSite at = {});

  TextReader& OpenTextReader(const std::string& path, CallSite at = {});
  TextWriter& CreateTextWriter(const std::string& path, CallSite at = {});
  TextWriter& CreateReplacingWriter(const std::string& path, CallSite at = {});
  RecordFile& OpenRecordFile(const std::string& path, std::size_t recordLength, CallSite at = {});
  // Puts a new file holding exactly `bytes` in the place of path, whole: a
  // reader, or a failure, sees the old file or the new one. A durable
  // replacement is on the disk before it takes the old file's place.
  enum class Durability { Synced, Unsynced };
  void ReplaceFile(const std::string& path, std::string_view bytes, Durability durability, CallSite at = {});
  // Holds an exclusive lock on path until the returned file is closed.
  OpenFile& LockFile(const std::string& path, int timeoutSeconds, CallSite at = {});

  void CloseFile(OpenFile& file, CallSite at = {});
  void CloseAllFiles(CallSite at = {});
  void AbandonAllFiles() noexcept;
  std::size_t OpenFileCount() const;

 private:
  template <typename File, typename... Args>
  File& Track(Args&&... args);
  void Forget(const OpenFile& file);

  FileSystem& fs_;
  Environment& environment_;
  std::vector<std::unique_ptr<OpenFile>> open_;
};

// Refuses what no file name can be: the empty path (52), a drive prefix, a
// control byte, or "*" or "?" in the last name (64).
void CheckOpenPath(const std::string& path, CallSite at = {});

}  // namespace kaldo
