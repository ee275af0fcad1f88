/*
 * Starts a program through posix_spawn with a filtered environment and standard input from
 * /dev/null. StartChild builds the argument and environment arrays from local strings, spawns and
 * returns the pid at once. Collecting the child's exit status is left to the caller.
 */
#include "game/services/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>

#include <cstring>

extern char** environ;

namespace mischief {
namespace {

// An allowlist: a variable not covered here stays out, so a newly added setting is not passed on
// by default. Names are compared whole, so "PATH=/bin" passes and "PATHX=1" does not, while "LC_"
// and "XDG_" match as prefixes.
bool Passed(std::string_view entry) {
  const std::string_view name = entry.substr(0, entry.find('='));
  static constexpr std::string_view NAMES[] = {"PATH",
                                               "HOME",
                                               "USER",
                                               "LOGNAME",
                                               "LANG",
                                               "LANGUAGE",
                                               "TZ",
                                               "DISPLAY",
                                               "WAYLAND_DISPLAY",
                                               "XAUTHORITY",
                                               "DBUS_SESSION_BUS_ADDRESS",
                                               "BROWSER",
                                               "DESKTOP_SESSION"};
  for (std::string_view n : NAMES)
    if (name == n) return true;
  // Locale categories and the desktop's base directories.
  return name.rfind("LC_", 0) == 0 || name.rfind("XDG_", 0) == 0;
}

}  // namespace

std::vector<std::string> ChildEnvironment(const char* const* environment) {
  std::vector<std::string> out;
  // A null environment gives an empty list, and entries without "=" are skipped.
  for (const char* const* e = environment; e && *e; ++e)
    if (std::strchr(*e, '=') && Passed(*e)) out.emplace_back(*e);
  return out;
}

int StartChild(const std::string& program, const std::vector<std::string>& arguments,
               bool searchPath, std::string* why) {
  // The program itself is argument 0. The pointer arrays below refer to these strings, so each
  // vector is filled before its addresses are taken and must not change until the spawn has
  // returned.
  std::vector<std::string> argStorage = {program};
  argStorage.insert(argStorage.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& s : argStorage) argv.push_back(s.data());
  // The spawn call finds the end of both arrays by this null entry.
  argv.push_back(nullptr);
  std::vector<std::string> envStorage = ChildEnvironment(environ);
  std::vector<char*> envp;
  for (auto& s : envStorage) envp.push_back(s.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Replaces descriptor 0 in the child, so it cannot read the game's terminal; 1 and 2 are
  // inherited as they are.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
#ifndef __EMSCRIPTEN__  // a browser page starts no programs: its posix_spawn always fails
  // Whatever a library opened without close-on-exec stays behind too.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  pid_t pid = -1;
  const int rc =
      searchPath
          ? ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data())
          : ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // These calls return the error number instead of setting errno, so rc is what strerror gets.
  if (rc != 0) {
    if (why) *why = std::strerror(rc);
    return -1;
  }
  return static_cast<int>(pid);
}

}  // namespace mischief
