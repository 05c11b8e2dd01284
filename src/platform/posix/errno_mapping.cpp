/*
 * Translates the errno of a failed system call into the door's run error numbers, with one switch.
 */
#include "platform/posix/errno_mapping.h"

#include <cerrno>

#include "support/error_messages.h"

namespace kaldo {

int RunErrorFromErrno(int error, FileCall call, bool directoryExists) {
  switch (error) {
    case 0:
      return 0;
    case ENOENT:
      // Creating a file does not need it to exist, so ENOENT then means a missing directory,
      // whatever directoryExists says.
      if (call == FileCall::Create || !directoryExists) return kPathNotFound;
      return kFileNotFound;
    case ENOTDIR:
    case ELOOP:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kPathFileAccessError;
    // Both names may have one value, and a repeated case label would not compile.
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case ETXTBSY:
    case EDEADLK:
    case ENOLCK:
      return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case ENAMETOOLONG:
      return kBadFileName;
    case ENXIO:
    case ENODEV:
      return kDeviceUnavailable;
    default:
      // An unlisted errno still yields an error, never 0.
      return kPathFileAccessError;
  }
}

}  // namespace kaldo
