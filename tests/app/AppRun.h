/*
 * Runs the game binary as a separate process and reads back what it left: exit code, output
 * streams and log file. RunGame waits for the end and returns a Result, while StartGame returns at
 * once with a pid that the caller must end and reap. TempDir holds the files of a run and removes
 * them when it goes out of scope.
 */
#pragma once
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mischief::apptest {

// Runs the built game binary and collects what it said.
struct Result {
  int code = -1;
  std::string out, err;
};

// A file that cannot be opened gives an empty string, so a test can poll for a log that does not
// exist yet.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the file is complete before a game
  // starts.
  std::ofstream(path, std::ios::binary) << text;
}

// An inner quote closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
inline std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A fresh directory under the system's temporary one, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mischief-app-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs a writable buffer.
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ec);
  }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
  std::string path;
};

inline Result RunGame(const std::vector<std::string>& args, const std::string& env = "") {
  TempDir io;
  // env stands unquoted before the binary so that the shell reads it as NAME=value; callers quote
  // the value.
  std::string cmd = env + " " + Quote(MISCHIEF_BIN);
  for (const std::string& a : args) cmd += " " + Quote(a);
  cmd += " >" + Quote(io / "out") + " 2>" + Quote(io / "err");
  const int status = std::system(cmd.c_str());
  Result r;
  // Death by a signal becomes 128 plus its number, so SIGKILL (9) reads as 137.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = ReadFile(io / "out");
  r.err = ReadFile(io / "err");
  return r;
}

// Starts the game without waiting, its output discarded; the pid, for a test that ends it.
inline pid_t StartGame(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    // storage owns the text that argv points to, so it is complete before the pointers are taken;
    // execv also needs the closing null.
    std::vector<std::string> storage = {MISCHIEF_BIN};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(MISCHIEF_BIN, argv.data());
    // Reached only when execv fails; _exit skips the exit handlers copied from the test process.
    _exit(127);
  }
  return pid;
}

inline std::vector<nlohmann::json> ReadLog(const std::string& path) {
  std::vector<nlohmann::json> events;
  std::istringstream in(ReadFile(path));
  // parse throws on a malformed line, which fails the calling test.
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

// The kinds of the build, from the game's own answer to an unknown --kind.
inline std::vector<std::string> BuiltKinds() {
  TempDir d;
  const Result r = RunGame({"--headless", "--data-dir", d / "data", "--kind", "?"});
  const std::string marker = "valid kinds: ";
  const size_t at = r.err.find(marker);
  std::vector<std::string> kinds;
  if (at == std::string::npos) return kinds;
  std::istringstream list(r.err.substr(at + marker.size()));
  for (std::string k; std::getline(list, k, ',');) {
    // A piece of blanks only ends up empty: the first erase removes everything, and npos + 1 wraps
    // to 0 in the second.
    k.erase(0, k.find_first_not_of(' '));
    k.erase(k.find_last_not_of(" \n") + 1);
    if (!k.empty()) kinds.push_back(k);
  }
  return kinds;
}

}  // namespace mischief::apptest
