/*
 * Finds the text for an error number by scanning a constant table from the top. ErrorLine puts
 * that text at the front of the error stop's line.
 */
#include "support/error_messages.h"

namespace kaldo {

namespace {
struct ErrorMessageEntry {
  int number;
  const char* message;
};

// A number added to ErrorNumber needs a row here too, or its stop shows only the fallback text.
constexpr ErrorMessageEntry kErrorMessages[] = {
    {kIllegalFunctionCall, "Illegal function call"},
    {kOverflow, "Overflow"},
    {kDeviceTimeout, "Device timeout"},
    {kDeviceFault, "Device fault"},
    {kOutOfPaper, "Out of paper"},
    {kBadFileNameOrNumber, "Bad file name or number"},
    {kFileNotFound, "File not found"},
    {kDeviceIoError, "Device I/O error"},
    {kDiskFull, "Disk full"},
    {kInputPastEnd, "Input past end of file"},
    {kBadRecordNumber, "Bad record number"},
    {kBadFileName, "Bad file name"},
    {kTooManyFiles, "Too many files"},
    {kDeviceUnavailable, "Device unavailable"},
    {kPermissionDenied, "Permission denied"},
    {kDiskNotReady, "Disk not ready"},
    {kDiskMediaError, "Disk-media error"},
    {kPathFileAccessError, "Path/File access error"},
    {kPathNotFound, "Path not found"},
};
}  // namespace

std::string ErrorMessage(int number) {
  for (const auto& entry : kErrorMessages) {
    if (entry.number == number) return entry.message;
  }
  // The file services raise whatever nonzero code the file system returns, so a number without a
  // row must still give a text.
  return "Unprintable error";
}

}  // namespace kaldo
