/*
 * Finds a program on PATH, builds the argument list for notify-send, starts the program as a child
 * and later collects it. The caller keeps the pids SpawnProgram returns and passes them to
 * ReapChildren from time to time.
 */
#include "game/services/DesktopNotifier.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "game/services/ChildProcess.h"
#include "game/services/RemoteConfigValues.h"

namespace mischief {

std::optional<std::string> FindOnPath(std::string_view program, std::string_view pathVariable) {
  if (!IsPlainName(program)) return std::nullopt;
  size_t start = 0;
  // For "/a:/b" (length 5) the starts are 0, 3 and then 6, which ends the loop. Because a missing
  // colon sets end to the length, the last directory needs no special case.
  while (start <= pathVariable.size()) {
    size_t end = pathVariable.find(':', start);
    if (end == std::string_view::npos) end = pathVariable.size();
    std::string_view dir = pathVariable.substr(start, end - start);
    start = end + 1;
    if (dir.empty() || dir.front() != '/') continue;
    std::string candidate = std::string(dir) + "/" + std::string(program);
    struct stat st {};
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return std::nullopt;
}

std::vector<std::string> NotifySendArguments(const std::string& title, const std::string& body,
                                             const std::string& icon) {
  std::vector<std::string> args = {"--app-name=Mischief"};
  if (IsPlainName(icon)) args.push_back("--icon=" + icon);
  args.push_back("--");
  args.push_back(title);
  args.push_back(body);
  return args;
}

int SpawnProgram(const std::string& executable, const std::vector<std::string>& arguments,
                 std::string* why) {
  return StartChild(executable, arguments, false, why);
}

void ReapChildren(std::vector<int>& pids) {
  for (size_t i = 0; i < pids.size();) {
    int status = 0;
    // WNOHANG gives 0 for a child still running, and only those stay in the list. The pid of an
    // ended child and -1 both lead to removal.
    pid_t r = ::waitpid(static_cast<pid_t>(pids[i]), &status, WNOHANG);
    if (r == 0) {
      ++i;
      continue;
    }
    pids.erase(pids.begin() + static_cast<std::ptrdiff_t>(i));  // ended, or not ours any more
  }
}

}  // namespace mischief
