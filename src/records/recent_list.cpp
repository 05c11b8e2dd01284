/*
 * Records the current call in the list of recent callers and leaves the resulting list in
 * run.recent. A list with room gets one more record in place; a full one is rebuilt in memory and
 * both files are replaced. The entry copies run.counts, so the caller's totals have to be updated
 * before this runs.
 */
#include "records/recent_list.h"

#include "support/date_rules.h"

namespace kaldo {

namespace {

std::string ListBytes(const RecentList& list) {
  std::string bytes;
  for (int i = 0; i < list.count; ++i) bytes += RecordBytes(list.entries[static_cast<std::size_t>(i)]);
  return bytes;
}

// Reads records first..first+count-1 into slots 1..count.
void LoadEntries(RecordFile& file, std::int64_t first, int count, RecentList& list) {
  for (int i = 0; i < count; ++i) {
    list.entries[static_cast<std::size_t>(i)] = RecentCallerFromBytes(file.ReadRecord(first + i));
  }
  list.count = count;
}

// The oldest call drops out; the list becomes exactly five records.
void Rotate(RunContext& run, Services& services, RecordFile& listFile, std::int64_t records,
            const RecentCaller& entry) {
  RecentList work;
  // Keeps the newest four: with 5 records it starts at 5 - 5 + 2 = 2 and puts records 2 to 5 in
  // slots 1 to 4. A file with 7 records starts at 4, so surplus old calls drop out too.
  LoadEntries(listFile, records - RecentListCapacity + 2, RecentListCapacity - 1, work);
  work.entries[RecentListCapacity - 1] = entry;
  work.count = RecentListCapacity;
  // Closed before its path is replaced; everything needed from it is already in work.
  services.files.CloseFile(listFile);
  // Both files are made anew whole, so neither is ever seen half-written; only
  // the list, which the next call reads, has to be on the disk first.
  const std::string bytes = ListBytes(work);
  services.files.ReplaceFile(run.mirrorPath, bytes, FileServices::Durability::Unsynced);
  services.files.ReplaceFile(run.listPath, bytes, FileServices::Durability::Synced);
  run.recent = work;
}

void Append(RunContext& run, Services& services, RecordFile& listFile, std::int64_t records,
            const RecentCaller& entry) {
  // UpdateRecentList calls this only with fewer than 5 records, so count is at most 5 and fits the
  // entries. With 2 records the new one becomes number 3.
  const int count = static_cast<int>(records) + 1;
  listFile.WriteRecord(count, RecordBytes(entry));
  // Reads the file back from record 1, so the list in memory includes the record just written.
  LoadEntries(listFile, 1, count, run.recent);
  services.files.CloseFile(listFile);
}

}  // namespace

// Most fields come from numbered drop file lines, but the three counts come from the run, already
// worked out as text.
RecentCaller NewRecentCaller(const RunContext& run, const std::string& dateText) {
  const DropFileInfo& drop = run.dropFile;
  RecentCaller entry;
  StoreField(entry.name, drop.Line(10));
  StoreField(entry.alias, drop.Line(36));
  StoreField(entry.from, drop.Line(11));
  StoreField(entry.baud, drop.Line(2));
  StoreField(entry.node, drop.Line(4));
  StoreField(entry.time, drop.Line(44));
  StoreField(entry.date, dateText);
  StoreField(entry.messages, run.counts.messages);
  StoreField(entry.uploads, run.counts.uploads);
  StoreField(entry.downloads, run.counts.downloads);
  StoreField(entry.graphics, drop.Line(20));
  return entry;
}

void UpdateRecentList(RunContext& run, Services& services) {
  const RecentCaller entry = NewRecentCaller(run, SystemDateText(services.platform.clock));
  RecordFile& listFile = services.files.OpenRecordFile(run.listPath, RecentCaller::kSize);
  const std::int64_t records = listFile.RecordCount();
  // Also true for a file longer than five records, which Rotate cuts back to five.
  if (records >= RecentListCapacity) {
    Rotate(run, services, listFile, records, entry);
  } else {
    Append(run, services, listFile, records, entry);
  }
}

}  // namespace kaldo
