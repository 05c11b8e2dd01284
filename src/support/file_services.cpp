/*
 * Turns the file system's error codes into exceptions and keeps the open files in one list, so
 * that an end of the run can close them. The opening calls check the path, open the file and hand
 * its object to Track; the caller's reference lasts until the file is forgotten. Readers and
 * record files work from a memory buffer, and writers gather lines before writing. Close finishes
 * the work and may raise, while Abandon lets go of the file at an error and raises nothing.
 */
#include "support/file_services.h"

#include <algorithm>

#include "support/error_messages.h"
#include "support/run_error.h"

namespace kaldo {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::size_t kWriteChunk = 16 * 1024;
constexpr char kCtrlZ = 0x1A;

void Check(int error, CallSite at) {
  if (error != 0) RaiseRunError(error, at);
}

bool HasDrivePrefix(const std::string& path) {
  const auto letter = static_cast<unsigned char>(path.size() >= 2 ? path[0] : 0);
  // Setting bit 0x20 folds the case, so "C:" (0x43 becomes 0x63) and "c:" both count.
  return path.size() >= 2 && path[1] == ':' && ((letter | 0x20) >= 'a' && (letter | 0x20) <= 'z');
}

// A file held only for its lock.
class HeldLock final : public OpenFile {
 public:
  HeldLock(FileSystem& fs, FileHandle file) : fs_(fs), file_(file) {}

 private:
  void Close(CallSite at) override {
    // Cleared before the handle is closed: should that raise, AbandonAllFiles will not close the
    // handle a second time.
    open_ = false;
    Check(fs_.Close(file_), at);
  }
  void Abandon() noexcept override {
    open_ = false;
    fs_.Close(file_);
  }
  FileSystem& fs_;
  FileHandle file_;
};

}  // namespace

void CheckOpenPath(const std::string& path, CallSite at) {
  if (path.empty()) RaiseRunError(kBadFileNameOrNumber, at);
  if (HasDrivePrefix(path)) RaiseRunError(kBadFileName, at);
  for (char c : path) {
    if (static_cast<unsigned char>(c) < 0x20) RaiseRunError(kBadFileName, at);
  }
  const auto separator = path.find_last_of("/\\");
  const std::string lastName = separator == std::string::npos ? path : path.substr(separator + 1);
  if (lastName.find_first_of("*?") != std::string::npos) RaiseRunError(kBadFileName, at);
}

// ---- TextReader ----

int TextReader::Peek(CallSite at) {
  // The cast makes byte 0xFF 255, distinct from the -1 that marks the end.
  if (index_ < buffer_.size()) return static_cast<unsigned char>(buffer_[index_]);
  if (atEnd_) return -1;
  buffer_.resize(kReadChunk);
  std::size_t got = 0;
  Check(fs_.ReadAt(file_, nextOffset_, buffer_.data(), buffer_.size(), got), at);
  buffer_.resize(got);
  index_ = 0;
  nextOffset_ += got;
  // A short read is not the end; only a read of zero bytes is, and it is remembered.
  if (got == 0) {
    atEnd_ = true;
    return -1;
  }
  return static_cast<unsigned char>(buffer_[0]);
}

bool TextReader::AtTextEnd(CallSite at) {
  const int next = Peek(at);
  return next < 0 || next == kCtrlZ;
}

// A blank line gives the empty text but the end raises, so a caller asks AtTextEnd first. From
// "ab", CR LF, "cd", Ctrl-Z, two calls give "ab" and "cd"; the Ctrl-Z stays unread, so every later
// test meets it again.
std::string TextReader::ReadTextLine(CallSite at) {
  if (AtTextEnd(at)) RaiseRunError(kInputPastEnd, at);
  std::string line;
  for (int c = Peek(at); c >= 0 && c != kCtrlZ; c = Peek(at)) {
    Advance();
    if (c == '\r') {
      // Peek refills if the CR was the last byte in the buffer, so a CR LF split between two reads
      // still ends one line.
      if (Peek(at) == '\n') Advance();
      break;
    }
    if (c == '\n') break;
    if (c != 0) line += static_cast<char>(c);
  }
  return line;
}

void TextReader::Close(CallSite at) {
  open_ = false;
  Check(fs_.Close(file_), at);
}

void TextReader::Abandon() noexcept {
  open_ = false;
  fs_.Close(file_);
}

// ---- TextWriter ----

void TextWriter::WriteTextLine(std::string_view text, CallSite at) {
  buffer_.append(text);
  buffer_ += "\r\n";
  if (buffer_.size() >= kWriteChunk) WriteOut(at);
}

void TextWriter::Fail(int error, CallSite at) {
  Abandon();
  RaiseRunError(error, at);
}

void TextWriter::WriteOut(CallSite at) {
  // The cut comes before the empty-buffer test so that a direct writer closed without a line
  // leaves an empty file.
  if (!Replacing() && !cut_) {
    if (int error = fs_.Truncate(file_, 0)) Fail(error, at);
    cut_ = true;
  }
  if (buffer_.empty()) return;
  if (int error = fs_.WriteAt(file_, written_, buffer_.data(), buffer_.size())) Fail(error, at);
  // Advances only after success, so after a failure Abandon tries the same bytes at the same
  // offset.
  written_ += buffer_.size();
  buffer_.clear();
}

void TextWriter::Close(CallSite at) {
  // A display file is made anew at every call, so it is put in place without
  // waiting for the disk: the rename alone keeps readers from seeing a part.
  WriteOut(at);
  // Must follow WriteOut: its failure path calls Abandon, which does nothing once open_ is false
  // and would leave the handle open.
  open_ = false;
  if (int error = fs_.Close(file_)) {
    if (Replacing()) fs_.DiscardReplacement(replacementPath_);
    RaiseRunError(error, at);
  }
  if (Replacing()) {
    if (int error = fs_.CommitReplacement(replacementPath_, targetPath_)) {
      fs_.DiscardReplacement(replacementPath_);
      RaiseRunError(error, at);
    }
  }
}

void TextWriter::Abandon() noexcept {
  if (!open_) return;
  open_ = false;
  // A direct writer with nothing buffered and no cut made leaves the earlier content as it was.
  if (!Replacing() && !buffer_.empty()) {
    // What was written before the failure stays in a direct writer's file.
    if ((cut_ || fs_.Truncate(file_, 0) == 0) && fs_.WriteAt(file_, written_, buffer_.data(), buffer_.size()) == 0) {
      written_ += buffer_.size();
    }
    buffer_.clear();
  }
  fs_.Close(file_);
  if (Replacing()) fs_.DiscardReplacement(replacementPath_);
}

// ---- RecordFile ----

std::uint64_t RecordFile::OffsetOf(std::int64_t n, CallSite at) const {
  if (n <= 0) RaiseRunError(kBadRecordNumber, at);
  return static_cast<std::uint64_t>(n - 1) * length_;
}

std::int64_t RecordFile::RecordCount(CallSite at) {
  std::uint64_t size = 0;
  Check(fs_.Size(file_, size), at);
  return static_cast<std::int64_t>(size / length_);
}

void RecordFile::Fill(std::uint64_t offset, CallSite at) {
  // The window holds whole records: a length of 100 gives 655 of them, 65500 bytes. A record
  // longer than the chunk still gets a window of one.
  const std::size_t records = std::max<std::size_t>(1, kReadChunk / length_);
  cache_.resize(records * length_);
  std::size_t got = 0;
  Check(fs_.ReadAt(file_, offset, cache_.data(), cache_.size(), got), at);
  cache_.resize(got);
  cacheOffset_ = offset;
}

void RecordFile::Bring(std::uint64_t offset, CallSite at) {
  // An emptied cache fails this test as well, so a read after a write goes back to the file.
  if (offset < cacheOffset_ || offset + length_ > cacheOffset_ + cache_.size()) Fill(offset, at);
}

std::string RecordFile::ReadRecord(std::int64_t n, CallSite at) {
  const std::uint64_t offset = OffsetOf(n, at);
  Bring(offset, at);
  // The zeros stand wherever the file has no bytes: with 40-byte records in a 100-byte file,
  // record 3 gets 20 bytes and 20 zeros, and record 4 is all zeros.
  std::string record(length_, '\0');
  if (offset >= cacheOffset_ && offset < cacheOffset_ + cache_.size()) {
    const std::size_t from = static_cast<std::size_t>(offset - cacheOffset_);
    const std::size_t count = std::min(length_, cache_.size() - from);
    std::copy_n(cache_.data() + from, count, record.data());
  }
  return record;
}

void RecordFile::WriteRecord(std::int64_t n, std::string_view bytes, CallSite at) {
  // Longer input is cut to the record length and shorter input is padded with zeros; WriteRecords
  // does neither, so its callers pass whole records.
  std::string record(bytes.substr(0, length_));
  record.resize(length_, '\0');
  WriteRecords(n, record, at);
}

void RecordFile::WriteRecords(std::int64_t n, std::string_view bytes, CallSite at) {
  const std::uint64_t offset = OffsetOf(n, at);
  cache_.clear();
  // The size before the write is what a failure goes back to: record 3 of 40 bytes on an 80-byte
  // file would reach 120, so the file is cut to 80 again. Overwritten records are not restored.
  std::uint64_t size = 0;
  Check(fs_.Size(file_, size), at);
  if (const int error = fs_.WriteAt(file_, offset, bytes.data(), bytes.size())) {
    // A write that stopped part way must not leave part of a record at the end.
    if (offset + bytes.size() > size) fs_.Truncate(file_, size);
    RaiseRunError(error, at);
  }
}

void RecordFile::Close(CallSite at) {
  open_ = false;
  Check(fs_.Close(file_), at);
}

void RecordFile::Abandon() noexcept {
  open_ = false;
  fs_.Close(file_);
}

// ---- FileServices ----

FileServices::~FileServices() { AbandonAllFiles(); }

bool FileServices::FileExists(const std::string& path) { return !path.empty() && fs_.FileExists(path); }

void FileServices::DeleteFile(const std::string& path) {
  if (!path.empty()) fs_.DeleteFile(path);
}

std::string FileServices::CurrentDirectoryText() { return fs_.CurrentDirectory(); }

std::string FileServices::EnvironmentValue(const std::string& name, CallSite at) {
  if (name.empty() || name.find_first_of(" =") != std::string::npos) RaiseRunError(kIllegalFunctionCall, at);
  return environment_.Value(name);
}

// The list holds pointers, so the returned reference stays good when the vector grows.
template <typename File, typename... Args>
File& FileServices::Track(Args&&... args) {
  auto file = std::make_unique<File>(std::forward<Args>(args)...);
  File& held = *file;
  open_.push_back(std::move(file));
  return held;
}

void FileServices::Forget(const OpenFile& file) {
  // Also drops files that closed themselves, such as a writer after Fail; references to them end
  // here.
  std::erase_if(open_, [&](const std::unique_ptr<OpenFile>& held) { return held.get() == &file || !held->IsOpen(); });
}

TextReader& FileServices::OpenTextReader(const std::string& path, CallSite at) {
  CheckOpenPath(path, at);
  FileHandle file = -1;
  Check(fs_.Open(path, OpenMode::Read, file), at);
  return Track<TextReader>(fs_, file);
}

TextWriter& FileServices::CreateTextWriter(const std::string& path, CallSite at) {
  CheckOpenPath(path, at);
  FileHandle file = -1;
  int error = fs_.Open(path, OpenMode::WriteOnly, file);
  // A new file is created and then opened like an old one. An old file keeps its content until the
  // writer's first write-out.
  if (error == kFileNotFound) {
    Check(fs_.Create(path), at);
    error = fs_.Open(path, OpenMode::WriteOnly, file);
  }
  Check(error, at);
  return Track<TextWriter>(fs_, file, std::string(), path);
}

TextWriter& FileServices::CreateReplacingWriter(const std::string& path, CallSite at) {
  CheckOpenPath(path, at);
  FileHandle file = -1;
  std::string replacement;
  Check(fs_.CreateReplacement(path, file, replacement), at);
  return Track<TextWriter>(fs_, file, replacement, path);
}

RecordFile& FileServices::OpenRecordFile(const std::string& path, std::size_t recordLength, CallSite at) {
  CheckOpenPath(path, at);
  FileHandle file = -1;
  int error = fs_.Open(path, OpenMode::ReadWrite, file);
  if (error == kFileNotFound) {
    Check(fs_.Create(path), at);
    error = fs_.Open(path, OpenMode::ReadWrite, file);
  }
  // A file that refuses reading and writing may still allow one of them; if
  // neither helps, the refusal is what the sysop needs to hear about.
  if (error == kPathFileAccessError) {
    const int refusal = error;
    error = fs_.Open(path, OpenMode::WriteOnly, file);
    if (error != 0) error = fs_.Open(path, OpenMode::Read, file);
    if (error != 0) error = refusal;
  }
  Check(error, at);
  return Track<RecordFile>(fs_, file, recordLength);
}

void FileServices::ReplaceFile(const std::string& path, std::string_view bytes, Durability durability,
                               CallSite at) {
  CheckOpenPath(path, at);
  FileHandle file = -1;
  std::string replacement;
  Check(fs_.CreateReplacement(path, file, replacement), at);
  int error = fs_.WriteAt(file, 0, bytes.data(), bytes.size());
  if (error == 0 && durability == Durability::Synced) error = fs_.Sync(file);
  // Closed even after a failed write, but the earlier error is the one raised.
  const int closeError = fs_.Close(file);
  if (error == 0) error = closeError;
  if (error == 0) error = fs_.CommitReplacement(replacement, path);
  if (error != 0) {
    fs_.DiscardReplacement(replacement);
    RaiseRunError(error, at);
  }
}

OpenFile& FileServices::LockFile(const std::string& path, int timeoutSeconds, CallSite at) {
  CheckOpenPath(path, at);
  FileHandle file = -1;
  Check(fs_.Lock(path, timeoutSeconds, file), at);
  return Track<HeldLock>(fs_, file);
}

void FileServices::CloseFile(OpenFile& file, CallSite at) {
  if (!file.IsOpen()) return;
  try {
    file.Close(at);
  } catch (...) {
    // The file is already closed when its Close raises, so it leaves the list before the error
    // goes on.
    Forget(file);
    throw;
  }
  Forget(file);
}

// The first failing close ends the loop; files still listed are left to AbandonAllFiles.
void FileServices::CloseAllFiles(CallSite at) {
  while (!open_.empty()) CloseFile(*open_.front(), at);
}

// May be called again, as RunDoor does after ErrorStop: the list is then empty.
void FileServices::AbandonAllFiles() noexcept {
  for (auto& file : open_) {
    if (file->IsOpen()) file->Abandon();
  }
  open_.clear();
}

std::size_t FileServices::OpenFileCount() const {
  return static_cast<std::size_t>(
      std::count_if(open_.begin(), open_.end(), [](const auto& file) { return file->IsOpen(); }));
}

}  // namespace kaldo
