#pragma once
#include <optional>
#include <string>

namespace eng {

// Where the player's stores live: the override when one is set (the --data-dir flag), else
// $XDG_DATA_HOME/mischief, else ~/.local/share/mischief. Created when missing (a failure to
// create it is logged; the stores then report their own save failures).
std::string DataDirectory();
// An empty dir removes the override.
void SetDataDirectoryOverride(std::string dir);
// Creates dir when missing; then why it cannot hold the stores (it cannot be created, is not a
// directory, or cannot be written), or nullopt when it can.
std::optional<std::string> UnusableDirectoryReason(const std::string& dir);
// The directory without override and without creating it, from the given environment values
// (null when unset).
std::string DefaultDataDirectory(const char* xdgDataHome, const char* home);

}  // namespace eng
