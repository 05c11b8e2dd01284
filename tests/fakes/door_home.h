#pragma once
// A door home in a temporary directory: KALDO.cfg, a drop file per node, the
// display directory, and a byte-for-byte snapshot of every file in it.

#include <map>
#include <string>
#include <vector>

#include "fakes/temp_dir.h"

namespace kaldo::testing {

// The 52 lines of a drop file, with the lines the door reads set from
// `lines` (line number to text) over plain defaults.
std::string DropFileText(const std::map<int, std::string>& lines, const std::string& lineEnd = "\r\n");

struct Caller {
  std::string name = "Ada Quimby";
  std::string alias = "NightOwl";
  std::string from = "Tulsa, OK";
  std::string baud = "57600";
  std::string node = "2";
  std::string time = "21:07";
  std::string graphics = "GR";
  std::string uploads = "0", downloads = "0", messages = "0";
  std::map<int, std::string> DropLines() const;
};

// The typical call: a known caller whose totals now stand at 14 downloads,
// 5 uploads and 4 messages.
Caller TypicalCaller();

class DoorHome {
 public:
  DoorHome();
  const std::string& path() const { return dir_.path(); }
  std::string operator/(const std::string& name) const { return dir_ / name; }
  // KALDO.cfg with these lines, CR LF ended.
  void WriteConfig(const std::vector<std::string>& lines);
  // The usual configuration: node directories under nodes/, display files under disp/.
  void WriteStandardConfig(const std::string& nameMode = "ALIAS", const std::string& label = "Last Callers");
  void WriteDropFile(const std::string& node, const std::string& text);
  void WriteDropFile(const std::string& node, const Caller& caller);
  std::string BulletinPath() const { return dir_ / "disp/LASTCALL.BBS"; }
  std::string RipPath() const { return dir_ / "disp/LASTCALL.RIP"; }

 private:
  TempDir dir_;
};

// Every file under dir (relative name to bytes).
std::map<std::string, std::string> Snapshot(const std::string& dir);

// The lines of a CR LF text file, without their ends; "" after the last end is not a line.
std::vector<std::string> CrLfLines(const std::string& bytes);

}  // namespace kaldo::testing
