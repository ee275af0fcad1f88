/*
 * Finds a notification program on a search path, builds its argument list and starts it as a child
 * process, checking each stage against real files in a temporary directory. The children are small
 * shell scripts that write what they received to files, which the tests read back. A child has to
 * be waited for before its files are read, since until then they may be missing or half written.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "game/services/DesktopNotifier.h"
#include "tests/game/services/config/ServiceTestSupport.h"

namespace mischief {
namespace {

using testing_support::TempDir;

void WriteExecutable(const std::string& path, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is flushed and the file
  // is no longer open for writing when it is made executable and started.
  std::ofstream(path) << text;
  chmod(path.c_str(), 0755);
}

TEST(DesktopNotifierTest, FindsTheProgramOnlyInAbsoluteDirectories) {
  TempDir a, b;
  WriteExecutable(b.File("notify-send"), "#!/bin/sh\n");
  // The directory searched first holds a file of the right name without the execute bit, so the
  // search has to pass over it and go on to the second directory.
  std::ofstream(a.File("notify-send")) << "not executable";
  EXPECT_EQ(FindOnPath("notify-send", a.path + ":" + b.path), b.File("notify-send"));
  EXPECT_EQ(FindOnPath("notify-send", "relative/dir:.:" + b.path), b.File("notify-send"));
  EXPECT_FALSE(FindOnPath("notify-send", a.path));
  EXPECT_FALSE(FindOnPath("notify-send", ""));
  EXPECT_FALSE(FindOnPath("../notify-send", b.path + "/sub"));
}

TEST(DesktopNotifierTest, TheIconIsPassedOnlyWhenItIsAPlainName) {
  EXPECT_EQ(NotifySendArguments("T", "B", "icon_s"),
            (std::vector<std::string>{"--app-name=Mischief", "--icon=icon_s", "--", "T", "B"}));
  for (const char* bad : {"../icon", "/usr/share/icons/x.png", "", "a/b"})
    EXPECT_EQ(NotifySendArguments("T", "B", bad),
              (std::vector<std::string>{"--app-name=Mischief", "--", "T", "B"}))
        << bad;
}

// The game's keys and its open files stay with the game: the started program sees a cleaned
// environment and no descriptor beyond the standard three.
TEST(DesktopNotifierTest, ChildrenInheritNeitherTheKeysNorOpenFiles) {
  TempDir dir;
  ::setenv("MISCHIEF_AD_SDK_KEY", "sdk-secret", 1);
  ::setenv("MISCHIEF_ATTRIBUTION_KEY", "attr-secret", 1);
  ::setenv("LC_TIME", "C", 1);
  // The mode applies because O_CREAT makes the file here. The descriptor stays open in the parent
  // until the child has ended, so the child finds it closed only if the spawn saw to that.
  const int leaky = ::open(dir.File("open.txt").c_str(), O_WRONLY | O_CREAT, 0644);  // no CLOEXEC
  ASSERT_GE(leaky, 3);
  const std::string fd = std::to_string(leaky);
  // The child reports on itself: it dumps its environment to one file and looks up the parent's
  // descriptor number under its own /proc entry.
  int pid = SpawnProgram(
      "/bin/sh",
      {"-c", "env > '" + dir.File("env") + "'; if [ -e /proc/self/fd/" + fd +
                 " ]; then echo leaked; else echo closed; fi > '" + dir.File("fd") + "'"},
      nullptr);
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ::close(leaky);
  ::unsetenv("MISCHIEF_AD_SDK_KEY");
  ::unsetenv("MISCHIEF_ATTRIBUTION_KEY");
  auto read = [&](const std::string& name) {
    std::ifstream in(dir.File(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string env = read("env");
  // Both key values contain this word, so one search covers the two.
  EXPECT_EQ(env.find("secret"), std::string::npos) << env;
  EXPECT_NE(env.find("PATH="), std::string::npos) << env;
  EXPECT_NE(env.find("LC_TIME=C"), std::string::npos) << env;
  EXPECT_EQ(read("fd"), "closed\n");
}

TEST(DesktopNotifierTest, TextsReachTheProgramLiterallyWithoutAShell) {
  TempDir dir;
  const std::string out = dir.File("args.txt");
  WriteExecutable(dir.File("fake-notify"),
                  "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + "'\n");
  // The leading dash would read as an option without the "--" before it, and a shell would run the
  // touch command and the backquotes.
  const std::string title = "-t $(touch " + dir.File("pwned") + "); `id` | x";
  int pid = SpawnProgram(dir.File("fake-notify"), NotifySendArguments(title, "b\"ody", "icon_s"),
                         nullptr);
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "--app-name=Mischief\n--icon=icon_s\n--\n" + title + "\nb\"ody\n");
  struct stat st {};
  // The file would exist if the title had been expanded on its way to the program.
  EXPECT_NE(stat(dir.File("pwned").c_str(), &st), 0);

  std::string why;
  EXPECT_EQ(SpawnProgram(dir.File("missing"), {}, &why), -1);
  EXPECT_FALSE(why.empty());
  std::vector<int> children = {pid};
  ReapChildren(children);  // already collected: dropped from the list
  EXPECT_TRUE(children.empty());
}

}  // namespace
}  // namespace mischief
