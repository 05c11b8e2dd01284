#pragma once
// Where a failing operation was called from. Every operation that can end the
// run takes a CallSite as its last parameter, defaulted, so the compiler fills
// in the caller's file and line; nothing has to be written by hand.
//
// The error stop shows it as "MMMM:LLLL": MMMM is the module number of the
// source file (its position in kModuleFiles below, counted from 1; 0000 for a
// file not listed), LLLL the line in that file, both in capital hexadecimal.
// So "0011:0039" is line 57 of the seventeenth file of the list.

#include <string>

namespace kaldo {

struct CallSite {
  const char* file;
  unsigned line;
  constexpr CallSite(const char* f = __builtin_FILE(), unsigned l = __builtin_LINE())
      : file(f), line(l) {}
};

// Add new source files at the end, so that existing numbers keep their meaning.
inline constexpr const char* kModuleFiles[] = {
    "main.cpp",           "run_door.cpp",        "config_file.cpp",   "drop_file.cpp",
    "status_box.cpp",     "exclusion_list.cpp",  "caller_totals.cpp", "recent_list.cpp",
    "text_bulletin.cpp",  "rip_scene.cpp",       "text_rules.cpp",    "number_rules.cpp",
    "date_rules.cpp",     "file_services.cpp",   "record_file.cpp",   "error_stop.cpp",
    "console.cpp",        "tunes.cpp",           "home_paths.cpp",    "run_lock.cpp",
    "display_fields.cpp", "run_end.cpp",
};

int ModuleNumber(const char* file);
std::string LocationText(const CallSite& at);

}  // namespace kaldo
