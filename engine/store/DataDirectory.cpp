/*
 * Chooses the directory for the player's stores and checks whether a directory can hold them. The
 * override wins over the environment, which is read anew on each DataDirectory() call, so a change
 * applies from the next call on.
 */
#include "engine/store/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/scene/Log.h"

namespace eng {
namespace {
std::string& Override() {
  static std::string dir;
  return dir;
}
}  // namespace

std::string DefaultDataDirectory(const char* xdgDataHome, const char* home) {
  // The base directory rules ignore a relative XDG_DATA_HOME.
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/mischief";
  std::string h = home && home[0] ? home : "";
  if (h.empty()) {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) h = pw->pw_dir;
  }
  // Last resort: a path relative to the working directory.
  if (h.empty()) h = ".";
  return h + "/.local/share/mischief";
}

std::optional<std::string> UnusableDirectoryReason(const std::string& dir) {
  std::error_code ec;
  // The error is kept only for the message; the checks below decide, so an existing directory
  // passes.
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir)) {
    if (std::filesystem::exists(dir)) return "it is not a directory";
    return "it cannot be created" + (ec ? " (" + ec.message() + ")" : std::string());
  }
  // Creating or renaming entries needs search permission as well as write permission. access()
  // tests the real user ID, not the effective one.
  if (::access(dir.c_str(), W_OK | X_OK) != 0) return "it cannot be written";
  return std::nullopt;
}

void SetDataDirectoryOverride(std::string dir) {
  Override() = std::move(dir);
}

std::string DataDirectory() {
  std::string dir = !Override().empty()
                        ? Override()
                        : DefaultDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) LogLine("Data directory " + dir + " could not be created: " + ec.message());
  return dir;
}

}  // namespace eng
