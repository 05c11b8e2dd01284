// The line reader on arbitrary bytes: it ends, and no line holds a line end
// or a NUL byte.
#include <cstdint>
#include <cstdlib>

#include "fakes/temp_dir.h"
#include "fakes/test_platform.h"
#include "fuzz_home.h"
#include "support/file_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = kaldo::fuzzing::FuzzHome() + "/input.txt";
  kaldo::testing::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
  kaldo::testing::TestPlatform test;
  kaldo::FileServices files(test.files, test.environment);
  kaldo::TextReader& reader = files.OpenTextReader(path);
  std::size_t lines = 0, bytes = 0;
  while (!reader.AtTextEnd()) {
    const std::string line = reader.ReadTextLine();
    if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) std::abort();
    bytes += line.size();
    if (++lines > size || bytes > size) std::abort();
  }
  files.CloseFile(reader);
  return 0;
}
