#include "records/record_layouts.h"

#include <algorithm>

namespace kaldo {

namespace {

template <std::size_t Width>
void Put(std::string& bytes, const FixedField<Width>& field) {
  bytes.append(field.bytes.data(), Width);
}

template <std::size_t Width>
void Take(const std::string& bytes, std::size_t& at, FixedField<Width>& field) {
  std::fill(field.bytes.begin(), field.bytes.end(), '\0');
  if (at < bytes.size()) std::copy_n(bytes.data() + at, std::min(Width, bytes.size() - at), field.bytes.data());
  at += Width;
}

}  // namespace

std::string RecordBytes(const CallerTotals& r) {
  std::string bytes;
  bytes.reserve(CallerTotals::kSize);
  Put(bytes, r.name);
  Put(bytes, r.alias);
  Put(bytes, r.messages);
  Put(bytes, r.uploads);
  Put(bytes, r.downloads);
  return bytes;
}

CallerTotals CallerTotalsFromBytes(const std::string& bytes) {
  CallerTotals r;
  std::size_t at = 0;
  Take(bytes, at, r.name);
  Take(bytes, at, r.alias);
  Take(bytes, at, r.messages);
  Take(bytes, at, r.uploads);
  Take(bytes, at, r.downloads);
  return r;
}

std::string RecordBytes(const RecentCaller& r) {
  std::string bytes;
  bytes.reserve(RecentCaller::kSize);
  Put(bytes, r.name);
  Put(bytes, r.alias);
  Put(bytes, r.from);
  Put(bytes, r.baud);
  Put(bytes, r.node);
  Put(bytes, r.time);
  Put(bytes, r.date);
  Put(bytes, r.messages);
  Put(bytes, r.uploads);
  Put(bytes, r.downloads);
  Put(bytes, r.graphics);
  return bytes;
}

RecentCaller RecentCallerFromBytes(const std::string& bytes) {
  RecentCaller r;
  std::size_t at = 0;
  Take(bytes, at, r.name);
  Take(bytes, at, r.alias);
  Take(bytes, at, r.from);
  Take(bytes, at, r.baud);
  Take(bytes, at, r.node);
  Take(bytes, at, r.time);
  Take(bytes, at, r.date);
  Take(bytes, at, r.messages);
  Take(bytes, at, r.uploads);
  Take(bytes, at, r.downloads);
  Take(bytes, at, r.graphics);
  return r;
}

}  // namespace kaldo
