// ReadNumber and the whole-number readings on arbitrary text: never a crash,
// never a silent overflow.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/error_messages.h"
#include "support/number_rules.h"
#include "support/run_error.h"

// Takes the double from ReadNumber as the reference and holds both whole-number readings to it,
// rounded by nearbyint (2.5 gives 2 in the default mode).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = kaldo::ReadNumber(text);
  if (std::isnan(value)) std::abort();
  try {
    const std::int16_t whole = kaldo::ReadWholeNumber(text);
    if (whole != std::nearbyint(value)) std::abort();
  } catch (const kaldo::RunError& error) {
    // An overflow is accepted only when the rounded value lies beyond 32767 either way, so -32768
    // may be returned or refused.
    if (error.number != kaldo::kOverflow || std::fabs(std::nearbyint(value)) <= 32767) std::abort();
  }
  try {
    const std::int32_t wide = kaldo::ReadWideNumber(text);
    if (wide != std::nearbyint(value)) std::abort();
  } catch (const kaldo::RunError& error) {
    if (error.number != kaldo::kOverflow) std::abort();
  }
  return 0;
}
