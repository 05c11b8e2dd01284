/*
 * Carries out the door's file operations with POSIX calls. Path arguments are first resolved
 * regardless of letter case, and failures pass through ErrorOf or are given a run error directly.
 * Reads and writes name their own offsets, so no file position is shared between calls. A file is
 * replaced in steps: CreateReplacement makes a private file beside the target, the caller fills
 * it, and CommitReplacement renames it into place or DiscardReplacement removes it.
 */
#include "platform/posix/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/posix/errno_mapping.h"
#include "platform/posix/path_lookup.h"
#include "support/error_messages.h"

namespace kaldo {

namespace {

bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int ErrorOf(FileCall call, const std::string& resolved = "") {
  // errno is copied first because the directory check below makes a system call that can change
  // it. For the same reason callers must come here before any cleanup. Calls on an open handle
  // pass no path and count the directory as present.
  const int error = errno;
  const bool directoryExists = resolved.empty() || IsDirectory(DirectoryOf(resolved));
  return RunErrorFromErrno(error, call, directoryExists);
}

std::string LastName(const std::string& resolved) {
  const auto slash = resolved.find_last_of('/');
  return slash == std::string::npos ? resolved : resolved.substr(slash + 1);
}

bool MatchesPattern(const std::string& resolved) {
  const std::string directory = DirectoryOf(resolved);
  const std::string pattern = LastName(resolved);
  DIR* dir = opendir(directory.c_str());
  if (!dir) return false;
  bool found = false;
  while (const dirent* entry = readdir(dir)) {
    // Without FNM_PERIOD, "*" also matches names that begin with a dot. Directories that match are
    // passed over.
    if (fnmatch(pattern.c_str(), entry->d_name, FNM_CASEFOLD) == 0 &&
        IsRegularFile(directory + "/" + entry->d_name)) {
      found = true;
      break;
    }
  }
  closedir(dir);
  return found;
}

// The file a replacement takes the place of: the end of any symbolic link.
std::string ReplacementTarget(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  char real[PATH_MAX];
  // realpath fails when the target does not exist yet, and the resolved path is then used as it
  // is.
  if (realpath(resolved.c_str(), real)) return real;
  return resolved;
}

// Replacements of the same file that a killed run left behind. Replacements
// are only made while the door's lock is held, so none of these has a writer.
void RemoveStaleReplacements(const std::string& directory, const std::string& prefix) {
  DIR* dir = opendir(directory.c_str());
  if (!dir) return;
  // Names are gathered first and removed after the directory is closed, so it does not change
  // while it is being read.
  std::vector<std::string> stale;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // The six extra characters are those mkostemp puts in place of XXXXXX: for LASTCALL.BBS,
    // ".LASTCALL.BBS.kaldo-" and six more.
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) stale.push_back(name);
  }
  closedir(dir);
  for (const std::string& name : stale) unlink((directory + "/" + name).c_str());
}

// The mask can be read only by setting it, so it is 0 for a moment and then put back. A mask of
// 022 gives mode 0644.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool PosixFileSystem::FileExists(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  if (LastName(resolved).find_first_of("*?") != std::string::npos) return MatchesPattern(resolved);
  return IsRegularFile(resolved);
}

void PosixFileSystem::DeleteFile(const std::string& path) {
  // The result is dropped, so deleting a missing file is no error.
  unlink(ResolvePath(path).c_str());
}

std::string PosixFileSystem::CurrentDirectory() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return "";
  return buffer;
}

int PosixFileSystem::Open(const std::string& path, OpenMode mode, FileHandle& file) {
  const std::string resolved = ResolvePath(path);
  const int flags = mode == OpenMode::Read ? O_RDONLY : mode == OpenMode::WriteOnly ? O_WRONLY : O_RDWR;
  const int fd = open(resolved.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return ErrorOf(FileCall::Open, resolved);
  struct stat info;
  // A directory can be opened for reading, so it has to be turned away here. The handle is set
  // only on success.
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd);
    return kPathFileAccessError;
  }
  file = fd;
  return 0;
}

int PosixFileSystem::Create(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  // Without O_TRUNC the contents of an existing file stay.
  const int fd = open(resolved.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return ErrorOf(FileCall::Create, resolved);
  close(fd);
  return 0;
}

int PosixFileSystem::ReadAt(FileHandle file, std::uint64_t offset, char* buffer, std::size_t size,
                            std::size_t& got) {
  got = 0;
  while (got < size) {
    const ssize_t n = pread(file, buffer + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErrorOf(FileCall::Read);
    // The end of the file is not an error: the call returns 0 and got is less than size.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return 0;
}

int PosixFileSystem::WriteAt(FileHandle file, std::uint64_t offset, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = pwrite(file, data + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErrorOf(FileCall::Write);
    // Taken as a full disk, since a write that stores nothing would otherwise repeat forever.
    // Bytes stored by earlier passes stay in the file.
    if (n == 0) return kDiskFull;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int PosixFileSystem::Size(FileHandle file, std::uint64_t& size) {
  struct stat info;
  if (fstat(file, &info) != 0) return ErrorOf(FileCall::Other);
  size = static_cast<std::uint64_t>(info.st_size);
  return 0;
}

int PosixFileSystem::Truncate(FileHandle file, std::uint64_t size) {
  if (ftruncate(file, static_cast<off_t>(size)) != 0) return ErrorOf(FileCall::Write);
  return 0;
}

int PosixFileSystem::Sync(FileHandle file) {
  // EINVAL means that this kind of file cannot be synced, which counts as success.
  if (fsync(file) != 0 && errno != EINVAL) return ErrorOf(FileCall::Write);
  return 0;
}

int PosixFileSystem::Close(FileHandle file) {
  // Linux has released the descriptor even on EINTR, so close is not repeated: a second call could
  // hit a reused number.
  if (close(file) != 0 && errno != EINTR) return ErrorOf(FileCall::Write);
  return 0;
}

int PosixFileSystem::CreateReplacement(const std::string& path, FileHandle& file, std::string& replacementPath) {
  const std::string target = ReplacementTarget(path);
  // The replacement must share the target's directory, because rename cannot cross file systems.
  const std::string directory = DirectoryOf(target);
  if (!IsDirectory(directory)) return kPathNotFound;
  const std::string prefix = "." + LastName(target) + ".kaldo-";
  // Must run before mkostemp, or it would remove the new file as well.
  RemoveStaleReplacements(directory, prefix);
  std::string name = directory + "/" + prefix + "XXXXXX";
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return ErrorOf(FileCall::Create, target);
  struct stat existing;
  // mkostemp creates the file with mode 0600, so the old file's bits, or those of a new file, are
  // set explicitly.
  const mode_t mode = stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
  if (fchmod(fd, mode) != 0) {
    // Taken before close and unlink, which may change errno.
    const int error = ErrorOf(FileCall::Create);
    close(fd);
    unlink(name.c_str());
    return error;
  }
  file = fd;
  replacementPath = name;
  return 0;
}

int PosixFileSystem::CommitReplacement(const std::string& replacementPath, const std::string& path) {
  const std::string target = ReplacementTarget(path);
  if (IsDirectory(target)) return kPathFileAccessError;
  // rename swaps the file in one step, so a reader finds the old file or the new one. Syncing the
  // contents beforehand is up to the caller.
  if (rename(replacementPath.c_str(), target.c_str()) != 0) return ErrorOf(FileCall::Create, target);
  return 0;
}

void PosixFileSystem::DiscardReplacement(const std::string& replacementPath) { unlink(replacementPath.c_str()); }

int PosixFileSystem::Lock(const std::string& path, int timeoutSeconds, FileHandle& file) {
  const std::string resolved = ResolvePath(path);
  const int fd = open(resolved.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return ErrorOf(FileCall::Create, resolved);
  timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  // Tries without blocking and polls every 10 milliseconds, so that the timeout can be kept. A
  // timeout of 0 allows a single try when the lock is taken.
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      const int error = ErrorOf(FileCall::Other);
      close(fd);
      return error;
    }
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Compares whole seconds, so a wait may end early: with a timeout of 2, a start at 10.9 is
    // over at 12.0.
    if (now.tv_sec - start.tv_sec >= timeoutSeconds) {
      close(fd);
      return kPermissionDenied;
    }
    const timespec pause{0, 10 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  // The lock lasts as long as this descriptor is open, so the caller must keep the handle and pass
  // it to Close.
  file = fd;
  return 0;
}

}  // namespace kaldo
