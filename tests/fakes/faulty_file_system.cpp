/*
 * Each fallible operation first asks Fails whether to give the injected error, and otherwise goes
 * to the real file system. Operations that take only a handle find their path in paths_, which is
 * filled when a handle is obtained and cleared on close. The operations that return no error
 * number pass straight through and are not counted.
 */
#include "fakes/faulty_file_system.h"

namespace kaldo::testing {

bool FaultyFileSystem::Fails(FaultCall call, const std::string& path) {
  // Counted before any test, so a run without a fault tells how many values of onCall there are to
  // try. Inject does not reset the count.
  ++calls_;
  if (fault_.error == 0 || failed_ >= fault_.times) return false;
  if (fault_.call != FaultCall::Any && fault_.call != call) return false;
  // With onCall 5 and times 2, calls 5 and 6 fail; the >= also lets a fault limited to one kind
  // wait for the next call of that kind.
  const bool hit = fault_.onCall > 0 ? calls_ >= fault_.onCall : path.find(fault_.pathContains) != std::string::npos;
  // With skip 1 and times 1, the first match passes, the second fails and the third passes again.
  if (hit && skipped_ < fault_.skip) {
    ++skipped_;
    return false;
  }
  if (hit) {
    if (!fired_) firedAt_ = std::to_string(static_cast<int>(call)) + " " + path;
    fired_ = true;
    ++failed_;
  }
  return hit;
}

std::string FaultyFileSystem::PathOf(FileHandle file) const {
  const auto it = paths_.find(file);
  return it == paths_.end() ? std::string() : it->second;
}

int FaultyFileSystem::Open(const std::string& path, OpenMode mode, FileHandle& file) {
  if (Fails(FaultCall::Open, path)) return fault_.error;
  const int error = real_.Open(path, mode, file);
  if (error == 0) paths_[file] = path;
  return error;
}

int FaultyFileSystem::Create(const std::string& path) {
  if (Fails(FaultCall::Create, path)) return fault_.error;
  return real_.Create(path);
}

int FaultyFileSystem::ReadAt(FileHandle file, std::uint64_t offset, char* buffer, std::size_t size,
                             std::size_t& got) {
  if (Fails(FaultCall::Read, PathOf(file))) return fault_.error;
  return real_.ReadAt(file, offset, buffer, size, got);
}

int FaultyFileSystem::WriteAt(FileHandle file, std::uint64_t offset, const char* data, std::size_t size) {
  if (Fails(FaultCall::Write, PathOf(file))) {
    // A 49-byte write leaves 24 bytes behind; a 1-byte write leaves none.
    if (fault_.partialWrite && size > 1) real_.WriteAt(file, offset, data, size / 2);
    return fault_.error;
  }
  return real_.WriteAt(file, offset, data, size);
}

int FaultyFileSystem::Size(FileHandle file, std::uint64_t& size) {
  if (Fails(FaultCall::Size, PathOf(file))) return fault_.error;
  return real_.Size(file, size);
}

int FaultyFileSystem::Truncate(FileHandle file, std::uint64_t size) {
  if (Fails(FaultCall::Truncate, PathOf(file))) return fault_.error;
  return real_.Truncate(file, size);
}

int FaultyFileSystem::Sync(FileHandle file) {
  if (Fails(FaultCall::Sync, PathOf(file))) return fault_.error;
  return real_.Sync(file);
}

int FaultyFileSystem::Close(FileHandle file) {
  // The path must be taken before the entry is erased, because Fails still needs it after the real
  // close.
  const std::string path = PathOf(file);
  paths_.erase(file);
  // The real close always happens, so no descriptor leaks whatever the fault.
  const int error = real_.Close(file);
  if (Fails(FaultCall::Close, path)) return fault_.error;
  return error;
}

int FaultyFileSystem::CreateReplacement(const std::string& path, FileHandle& file, std::string& replacementPath) {
  if (Fails(FaultCall::Replace, path)) return fault_.error;
  const int error = real_.CreateReplacement(path, file, replacementPath);
  // The handle is filed under the target's path, not the replacement's, so a fault on the target's
  // name also hits writes to its replacement.
  if (error == 0) paths_[file] = path;
  return error;
}

int FaultyFileSystem::CommitReplacement(const std::string& replacementPath, const std::string& path) {
  if (Fails(FaultCall::Commit, path)) return fault_.error;
  return real_.CommitReplacement(replacementPath, path);
}

int FaultyFileSystem::Lock(const std::string& path, int timeoutSeconds, FileHandle& file) {
  if (Fails(FaultCall::Lock, path)) return fault_.error;
  const int error = real_.Lock(path, timeoutSeconds, file);
  if (error == 0) paths_[file] = path;
  return error;
}

}  // namespace kaldo::testing
