/*
 * Converts the two record types to and from their bytes on disk. ForEachField alone knows the
 * field order, and both BytesOf and FromBytes walk it, so writing and reading cannot disagree.
 * Changing that order or a width makes existing data files unreadable.
 */
#include "records/record_layouts.h"

#include <algorithm>
#include <type_traits>

namespace kaldo {

namespace {

// Each layout's fields in their order on disk.
template <typename Record, typename Visit>
void ForEachField(Record& r, Visit visit) {
  // Each loop groups fields of one width, since a braced list needs a single pointer type. For
  // CallerTotals the offsets are 0, 20, 40, 43 and 46, ending at 49.
  if constexpr (std::is_same_v<std::remove_const_t<Record>, CallerTotals>) {
    for (auto* field : {&r.name, &r.alias}) visit(*field);
    for (auto* field : {&r.messages, &r.uploads, &r.downloads}) visit(*field);
  } else {
    for (auto* field : {&r.name, &r.alias, &r.from}) visit(*field);
    visit(r.baud);
    visit(r.node);
    visit(r.time);
    visit(r.date);
    for (auto* field : {&r.messages, &r.uploads, &r.downloads, &r.graphics}) visit(*field);
  }
}

template <typename Record>
std::string BytesOf(const Record& record) {
  std::string bytes;
  bytes.reserve(Record::kSize);
  ForEachField(record, [&](const auto& field) { bytes.append(field.bytes.data(), field.width); });
  return bytes;
}

// Bytes missing at the end read as zeros, as past the end of a record file.
template <typename Record>
Record FromBytes(const std::string& bytes) {
  Record record;
  std::size_t at = 0;
  ForEachField(record, [&](auto& field) {
    std::fill(field.bytes.begin(), field.bytes.end(), '\0');
    // The check on at keeps the unsigned subtraction from wrapping. Given 42 bytes, messages at 40
    // gets 2 bytes and a zero, while uploads at 43 stays all zeros.
    if (at < bytes.size()) std::copy_n(bytes.data() + at, std::min(field.width, bytes.size() - at), field.bytes.data());
    at += field.width;
  });
  return record;
}

}  // namespace

std::string RecordBytes(const CallerTotals& record) { return BytesOf(record); }
CallerTotals CallerTotalsFromBytes(const std::string& bytes) { return FromBytes<CallerTotals>(bytes); }
std::string RecordBytes(const RecentCaller& record) { return BytesOf(record); }
RecentCaller RecentCallerFromBytes(const std::string& bytes) { return FromBytes<RecentCaller>(bytes); }

}  // namespace kaldo
