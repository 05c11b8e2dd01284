#pragma once
// The two record layouts of the door's data files and what a run hands on
// from them. Each record is laid out the same in memory and on disk.

#include <array>
#include <string>

#include "support/text_rules.h"

namespace kaldo {

// One caller's totals as they stood at the caller's last recorded call:
// 49 bytes in user01.dat.
struct CallerTotals {
  static constexpr std::size_t kSize = 49;
  FixedField<20> name;
  FixedField<20> alias;
  FixedField<3> messages;
  FixedField<3> uploads;
  FixedField<3> downloads;
};

// This call's counts as trimmed decimal texts ("0", "12", "-3").
struct CallCounts {
  std::string downloads = "0";
  std::string uploads = "0";
  std::string messages = "0";
};

// One call: 89 bytes in uss002.dat and temp002.dat.
struct RecentCaller {
  static constexpr std::size_t kSize = 89;
  FixedField<20> name;
  FixedField<20> alias;
  FixedField<20> from;
  FixedField<5> baud;
  FixedField<2> node;
  FixedField<5> time;
  FixedField<5> date;
  FixedField<3> messages;
  FixedField<3> uploads;
  FixedField<3> downloads;
  FixedField<3> graphics;
};

inline constexpr int RecentListCapacity = 5;

// The last calls, oldest in slot 1 (entries[0]) and newest in slot count.
struct RecentList {
  std::array<RecentCaller, RecentListCapacity> entries{};
  int count = 0;
};

std::string RecordBytes(const CallerTotals& record);
CallerTotals CallerTotalsFromBytes(const std::string& bytes);
std::string RecordBytes(const RecentCaller& record);
RecentCaller RecentCallerFromBytes(const std::string& bytes);

}  // namespace kaldo
