#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mischief {

// Opens a web address in the system browser. Only plain http and https addresses are opened, and
// file: addresses of the pages the game ships (an .html file inside the one directory given to
// AllowLocalPages): the address comes from scene data or the operator, and anything else (other
// files, javascript:, custom schemes, text with spaces or control characters) could make the
// opener do something other than show a page. The browser is started directly, without a shell,
// with the address as its one argument.
namespace SystemBrowser {

// The directory whose .html files may be opened as file:// addresses (empty: none).
void AllowLocalPages(const std::string& directory);

// Why the address may not be opened, or nullopt when it may.
std::optional<std::string> RefuseReason(std::string_view url);
inline bool IsOpenable(std::string_view url) {
  return !RefuseReason(url);
}

// Opens the address; false (with one diagnostic line) when it is refused or cannot be started.
bool Open(const std::string& url);

// What starts the browser for an address already checked. The default spawns `xdg-open`;
// tests and other platforms put their own here (an empty function restores the default).
using Launcher = std::function<bool(const std::string& url)>;
void SetLauncher(Launcher launcher);

}  // namespace SystemBrowser
}  // namespace mischief
