#pragma once

namespace kaldo {

// What a failed system call was doing, where that changes the meaning of errno.
enum class FileCall { Open, Create, Read, Write, Other };

// The run error that errno means. A missing file is 53 when its directory
// exists and 76 when it does not; the caller says which with directoryExists.
int RunErrorFromErrno(int error, FileCall call, bool directoryExists = true);

}  // namespace kaldo
