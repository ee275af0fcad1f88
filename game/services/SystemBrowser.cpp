/*
 * Checks an address and, if it passes, hands it to the launcher. Open runs RefuseReason first, and
 * a refusal is logged and ends there. A file address branches to LocalPageRefusal, which tests it
 * against the directory stored by AllowLocalPages. That directory and the launcher are shared by
 * all calls, so a change to either applies from the next Open on.
 */
#include "game/services/SystemBrowser.h"

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <thread>

#include "engine/scene/Log.h"
#include "game/services/ChildProcess.h"

namespace mischief::SystemBrowser {

namespace {

constexpr size_t MAX_URL_LENGTH = 2048;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// Starts `xdg-open <url>` and reaps it in the background so no zombie is left behind.
bool SpawnXdgOpen(const std::string& url) {
  std::string why;
  const int pid = StartChild("xdg-open", {url}, true, &why);
  if (pid < 0) {
    eng::LogLine("Cannot start xdg-open: " + why);
    return false;
  }
  // waitpid blocks until the child exits, hence its own thread. The exit status is dropped: true
  // means started, not shown.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

// The address as it may appear in a log line: unprintable bytes become '?', and it is cut short.
std::string Printable(std::string_view url) {
  std::string out;
  for (char c : url.substr(0, 200)) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u >= 0x7F) ? '?' : c;
  }
  return out;
}

Launcher& CurrentLauncher() {
  static Launcher launcher;
  return launcher;
}

std::string& LocalPages() {
  static std::string directory;
  return directory;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// A file: address is opened only for an existing .html page inside the shipped directory.
std::optional<std::string> LocalPageRefusal(std::string_view url) {
  if (LocalPages().empty()) return "no local pages are shipped";
  const std::string_view path = url.substr(7);
  if (path.empty() || path.front() != '/') return "a file address needs an absolute path";
  if (!EndsWithNoCase(path, ".html") && !EndsWithNoCase(path, ".htm"))
    return "only .html pages are opened from files";
  std::error_code ec;
  // canonical resolves links and "..", and fails for a missing path, so the comparison below sees
  // the real location.
  const std::filesystem::path page = std::filesystem::canonical(std::string(path), ec);
  if (ec || !std::filesystem::is_regular_file(page, ec)) return "no such page";
  const std::filesystem::path root = std::filesystem::canonical(LocalPages(), ec);
  if (ec) return "the shipped pages are missing";
  // Compared by path component, not by character: with root /g/pages, /g/pages/a.html passes but
  // /g/pages2/a.html stops at the last component and is refused.
  const auto mismatch = std::mismatch(root.begin(), root.end(), page.begin(), page.end());
  if (mismatch.first != root.end()) return "only the game's own pages are opened from files";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> RefuseReason(std::string_view url) {
  if (url.empty()) return "empty address";
  if (url.size() > MAX_URL_LENGTH) return "address too long";
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F) return "address has a space, control or non-ASCII character";
  }
  size_t prefix = 0;
  if (StartsWithNoCase(url, "file://")) return LocalPageRefusal(url);
  if (StartsWithNoCase(url, "http://"))
    prefix = 7;
  else if (StartsWithNoCase(url, "https://"))
    prefix = 8;
  else
    return "only http and https addresses are opened";
  const std::string_view rest = url.substr(prefix);
  const size_t hostEnd = rest.find_first_of("/?#");
  if ((hostEnd == std::string_view::npos ? rest.size() : hostEnd) == 0)
    return "address has no host";
  return std::nullopt;
}

bool Open(const std::string& url) {
  if (std::optional<std::string> why = RefuseReason(url)) {
    eng::LogLine("Not opening '" + Printable(url) + "' in the browser: " + *why);
    return false;
  }
  const Launcher& launcher = CurrentLauncher();
  return launcher ? launcher(url) : SpawnXdgOpen(url);
}

void AllowLocalPages(const std::string& directory) {
  LocalPages() = directory;
}

void SetLauncher(Launcher launcher) {
  CurrentLauncher() = std::move(launcher);
}

}  // namespace mischief::SystemBrowser
