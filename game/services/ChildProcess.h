#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mischief {

// What a program the game starts (the notifier, the browser opener) gets from it: only the
// environment a desktop program needs to reach the session (display, session bus, locale, paths),
// never the game's own settings such as the SDK and attribution keys; and no open descriptor but
// standard input (from /dev/null), output and error.

// The entries of `environment` ("NAME=value", null-terminated like environ) worth passing on.
std::vector<std::string> ChildEnvironment(const char* const* environment);

// Starts the program without a shell and without waiting, with ChildEnvironment(environ). When
// searchPath, a plain name is looked up on PATH. Returns the child's pid, or -1 with the reason
// in *why.
int StartChild(const std::string& program, const std::vector<std::string>& arguments,
               bool searchPath, std::string* why);

}  // namespace mischief
