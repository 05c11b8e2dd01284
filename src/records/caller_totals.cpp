#include "records/caller_totals.h"

#include "records/record_layouts.h"
#include "support/number_rules.h"
#include "support/text_rules.h"

namespace kaldo {

namespace {

struct Totals {
  std::int32_t downloads, uploads, messages;
};

Totals DropFileTotals(const DropFileInfo& drop) {
  return {ReadWideNumber(drop.Line(29)), ReadWideNumber(drop.Line(28)), ReadWideNumber(drop.Line(52))};
}

std::string CountText(std::int64_t count) { return TrimBlanks(DecimalText(count)); }

// Record number of the first record whose trimmed name is key, or 0.
std::int64_t FindCaller(RecordFile& file, std::string_view key, CallerTotals& found) {
  const std::int64_t number =
      file.FindRecord([key](std::string_view record) { return TrimsTo(record.substr(0, 20), key); });
  if (number > 0) found = CallerTotalsFromBytes(file.ReadRecord(number));
  return number;
}

template <std::size_t Width>
std::string Advance(FixedField<Width>& stored, std::int32_t total) {
  const std::int32_t baseline = ReadWideNumber(FieldText(stored));
  StoreField(stored, StoredTotalText(total));
  return CountText(CallCount(total, baseline));
}

void AnnounceNewCaller(Console& console, std::int64_t recordsBefore) {
  console.ConsoleWriteNumber(recordsBefore);
  console.ConsoleWriteLine("");
  console.ConsoleWriteLine(" New Caller to add to database...");
}

}  // namespace

std::string StoredTotalText(std::int32_t total) {
  const std::string text = TrimBlanks(DecimalText(total));
  return total >= 1000 ? text.substr(text.size() - 3) : text;
}

std::int64_t CallCount(std::int32_t total, std::int32_t baseline) {
  const std::int64_t growth = static_cast<std::int64_t>(total) - baseline;
  if (total < 1000) return growth;
  return ((growth % 1000) + 1000) % 1000;
}

void UpdateCallerTotals(RunContext& run, Services& services) {
  const DropFileInfo& drop = run.dropFile;
  // The record keeps the first 20 bytes of the name line, so that is what a
  // later call must look for.
  const std::string key = TrimBlanks(std::string_view(drop.Line(10)).substr(0, 20));
  // Read before anything is written, so that a total out of range changes nothing.
  const Totals totals = DropFileTotals(drop);

  RecordFile& file = services.files.OpenRecordFile(run.totalsPath, CallerTotals::kSize);
  CallerTotals record;
  std::int64_t number = FindCaller(file, key, record);
  if (number > 0) {
    run.counts.downloads = Advance(record.downloads, totals.downloads);
    run.counts.uploads = Advance(record.uploads, totals.uploads);
    run.counts.messages = Advance(record.messages, totals.messages);
  } else {
    const std::int64_t recordsBefore = file.RecordCount();
    AnnounceNewCaller(services.console, recordsBefore);
    number = recordsBefore + 1;
    StoreField(record.name, drop.Line(10));
    StoreField(record.alias, drop.Line(36));
    // A first call stores the totals as they stand, so the next call counts
    // only what it adds; the first call itself counts 0.
    StoreField(record.downloads, StoredTotalText(totals.downloads));
    StoreField(record.uploads, StoredTotalText(totals.uploads));
    StoreField(record.messages, StoredTotalText(totals.messages));
    run.counts = CallCounts{};
  }
  file.WriteRecord(number, RecordBytes(record));
  services.files.CloseFile(file);
}

}  // namespace kaldo
