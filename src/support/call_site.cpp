/*
 * Turns a call site into the address text of the error stop, finding the module by its file name
 * without directories.
 */
#include "support/call_site.h"

#include <cstdio>
#include <string_view>

namespace kaldo {

int ModuleNumber(const char* file) {
  std::string_view path = file ? file : "";
  const auto slash = path.find_last_of("/\\");
  const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  int number = 1;
  for (const char* module : kModuleFiles) {
    if (base == module) return number;
    ++number;
  }
  return 0;
}

std::string LocationText(const CallSite& at) {
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", static_cast<unsigned>(ModuleNumber(at.file)) & 0xFFFFu,
                at.line & 0xFFFFu);
  return text;
}

}  // namespace kaldo
