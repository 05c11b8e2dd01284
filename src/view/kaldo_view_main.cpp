// kaldo-view: shows a display file written in the host's "@" codes, or turns
// it into an ANSI file, plain text or a web page.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "view/display_codes.h"
#include "view/rip_summary.h"
#include "view/view_outputs.h"

namespace {

constexpr const char* kUsage =
    "Usage: kaldo-view [--ansi | --text | --html] [FILE]\n"
    "Shows a display file written in the host's \"@\" colour codes (LASTCALL.BBS, LASTCALL.RIP)\n"
    "on the terminal, or converts it. Reads standard input when FILE is missing or \"-\".\n"
    "\n"
    "  --ansi      write an ANSI file (code page 437 bytes with ANSI colours)\n"
    "  --text      write plain UTF-8 text with every code removed\n"
    "  --html      write one standalone HTML page in the 16 PC colours\n"
    "  --help      show this help\n"
    "  --version   show the version\n"
    "\n"
    "For a RIP scene file the text part after \"@CLS@\" is shown or converted, and a one-line\n"
    "summary of the scene goes first (to standard error when converting).\n";

enum class Form { Terminal, Ansi, Text, Html };

// Empty input counts as read: it sets a failure flag on the string stream, not the bad flag tested
// on in.
bool ReadAll(std::istream& in, std::string& bytes) {
  std::ostringstream all;
  all << in.rdbuf();
  bytes = all.str();
  return !in.bad();
}

}  // namespace

// Exits with 0 on success, 1 when the named file cannot be read or standard output is in a failed
// state, and 2 for a wrong command line. Arguments are taken from left to right: the last form
// option wins, and --help or --version ends the run before later arguments are looked at.
int main(int argc, char** argv) {
  Form form = Form::Terminal;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--version") {
      std::cout << "kaldo-view 1.0.0\n";
      return 0;
    } else if (arg == "--ansi") {
      form = Form::Ansi;
    } else if (arg == "--text") {
      form = Form::Text;
    } else if (arg == "--html") {
      form = Form::Html;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" is one character long, so it does not get here but becomes the path, which
      // selects standard input.
      std::cerr << "kaldo-view: unknown option '" << arg << "'\nTry 'kaldo-view --help'.\n";
      return 2;
    } else if (!path.empty()) {
      std::cerr << "kaldo-view: only one file at a time\n";
      return 2;
    } else {
      path = arg;
    }
  }

  std::string bytes;
  if (path.empty() || path == "-") {
    ReadAll(std::cin, bytes);
  } else {
    // Binary mode keeps CR LF pairs and control bytes as they are in the file; the parser and the
    // renderers deal with them.
    std::ifstream in(path, std::ios::binary);
    if (!in || !ReadAll(in, bytes)) {
      std::cerr << "kaldo-view: cannot read '" << path << "': " << std::strerror(errno) << "\n";
      return 1;
    }
  }

  const kaldo::RipParts rip = kaldo::SplitRipScene(bytes);
  // This has to come before parsing: otherwise the scene lines would be parsed and shown as
  // ordinary text. For other input, bytes stays untouched.
  if (rip.isRip) {
    (form == Form::Terminal ? std::cout : std::cerr) << kaldo::RipSummaryLine(rip) << "\n";
    bytes = rip.text;
  }
  // All four forms are rendered from this one list, so they agree on what is a code and what is
  // text.
  const auto pieces = kaldo::ParseDisplayCodes(bytes);
  switch (form) {
    // Only this form gets an extra newline, which puts whatever the shell prints next on a new
    // line. The converted forms are written exactly as rendered.
    case Form::Terminal: std::cout << kaldo::RenderForTerminal(pieces) << "\n"; break;
    case Form::Ansi: std::cout << kaldo::RenderAnsiFile(pieces); break;
    case Form::Text: std::cout << kaldo::RenderPlainText(pieces); break;
    case Form::Html: std::cout << kaldo::RenderHtmlPage(pieces, path.empty() ? "Last callers" : path); break;
  }
  return std::cout.good() ? 0 : 1;
}
