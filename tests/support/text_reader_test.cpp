/*
 * Checks how text files are split into lines. The tests write exact bytes to a temporary file,
 * read them back through a TextReader opened by FileServices, and compare the lines. Callers ask
 * AtTextEnd before each read, because reading past the end is an error. The last test applies the
 * same rules to stored drop files.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fakes/temp_dir.h"
#include "fakes/test_platform.h"
#include "support/error_messages.h"
#include "support/file_services.h"
#include "support/run_error.h"

namespace kaldo {
namespace {

using namespace std::string_literals;
using testing::TempDir;

// Reads until AtTextEnd and closes the file, so the same path can be rewritten for the next case.
std::vector<std::string> ReadAllLines(FileServices& files, const std::string& path) {
  TextReader& reader = files.OpenTextReader(path);
  std::vector<std::string> lines;
  while (!reader.AtTextEnd()) lines.push_back(reader.ReadTextLine());
  files.CloseFile(reader);
  return lines;
}

class TextReaderTest : public ::testing::Test {
 protected:
  TempDir dir;
  testing::TestPlatform test;
  FileServices files{test.files, test.environment};
};

TEST_F(TextReaderTest, FollowsTheLineRules) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // CR ends a line and takes a directly following LF with it; a lone LF does so as well. Hence
  // "A\r\r\nB" has an empty line in the middle, and so does "A\n\rB", where the order is reversed.
  // Byte 0x1A ends the text, NULs are dropped, and blanks and tabs stay. A last line needs no line
  // end.
  const std::vector<Case> cases = {
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\r\nB", {"A", "B"}},
      {"A\r\r\nB", {"A", "", "B"}},
      {"A\nB\n", {"A", "B"}},  // a lone LF ends a line too
      {"A\rB", {"A", "B"}},
      {"A\n\rB", {"A", "", "B"}},
      {"A\r\n\x1A" "B\r\n", {"A"}},
      {"A\0B\r\n"s, {"AB"}},
      {"", {}},
      {"\x1A", {}},
      {"\r\n", {""}},
      {"  x \t\r\n", {"  x \t"}},
      {std::string(100000, 'z') + "\r\nend", {std::string(100000, 'z'), "end"}},
  };
  for (const Case& c : cases) {
    testing::WriteFile(dir / "t.txt", c.bytes);
    EXPECT_EQ(ReadAllLines(files, dir / "t.txt"), c.lines) << testing::ReadFile(dir / "t.txt").size();
  }
}

TEST_F(TextReaderTest, CrLfSplitAcrossTheReadBufferIsOneLineEnd) {
  // 65535 letters put the CR on the last byte of the first 64 KiB and the LF on the first byte
  // after it. Treating them apart would add an empty line before B.
  const std::string first(64 * 1024 - 1, 'a');
  testing::WriteFile(dir / "t.txt", first + "\r\nB");
  EXPECT_EQ(ReadAllLines(files, dir / "t.txt"), (std::vector<std::string>{first, "B"}));
}

TEST_F(TextReaderTest, AtTextEndConsumesNothingAndReadingPastTheEndFails) {
  testing::WriteFile(dir / "t.txt", "A");
  TextReader& reader = files.OpenTextReader(dir / "t.txt");
  EXPECT_FALSE(reader.AtTextEnd());
  // Asking twice shows that the look ahead does not use up the A.
  EXPECT_FALSE(reader.AtTextEnd());
  EXPECT_EQ(reader.ReadTextLine(), "A");
  EXPECT_TRUE(reader.AtTextEnd());
  try {
    reader.ReadTextLine();
    FAIL();
  } catch (const RunError& error) {
    EXPECT_EQ(error.number, kInputPastEnd);
  }
}

TEST_F(TextReaderTest, ReadsTheRealHostsDropFiles) {
  for (const char* name :
       {"enigma-node1-typical.sys", "sbbs-node3-native-52.sys", "sbbs-node5-native-31plus21blank.sys"}) {
    const auto lines = ReadAllLines(files, std::string(KALDO_FIXTURES_DIR) + "/doorsys/" + name);
    ASSERT_EQ(lines.size(), 52u) << name;
    // Index 9 is the tenth line; no part of a line end may cling to it.
    EXPECT_EQ(lines[9].find('\n'), std::string::npos);
    EXPECT_EQ(lines[9].find('\r'), std::string::npos);
  }
  const auto native = ReadAllLines(files, std::string(KALDO_FIXTURES_DIR) + "/doorsys/sbbs-node3-native-52.sys");
  EXPECT_EQ(native[9], "NightOwl");
  EXPECT_EQ(native[27], "12");
  EXPECT_EQ(native[51], "42");
}

}  // namespace
}  // namespace kaldo
