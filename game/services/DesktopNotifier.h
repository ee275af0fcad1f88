#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mischief {

// Shows a notification through the desktop's notification service, when one is installed: the
// notify-send program found on PATH, started directly (posix_spawn, no shell), so no text of a
// notification can change what runs.

// The first executable regular file named `program` in the directories of `pathVariable`
// (":"-separated). Relative directories are skipped (they would depend on the current
// directory), as is any program name that is not a plain name.
std::optional<std::string> FindOnPath(std::string_view program, std::string_view pathVariable);

// notify-send's arguments (without the program itself): the icon only when it is a plain name,
// and the texts after "--" so a title starting with '-' is not read as an option.
std::vector<std::string> NotifySendArguments(const std::string& title, const std::string& body,
                                             const std::string& icon);

// Starts the program with the given arguments, without waiting (StartChild: a cleaned
// environment, no inherited descriptors). Returns the child's pid, or -1 with the reason in *why.
int SpawnProgram(const std::string& executable, const std::vector<std::string>& arguments,
                 std::string* why);

// Collects the children that have ended (no zombies); never blocks.
void ReapChildren(std::vector<int>& pids);

}  // namespace mischief
