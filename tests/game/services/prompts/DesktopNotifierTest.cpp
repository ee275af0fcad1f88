#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "game/services/DesktopNotifier.h"
#include "tests/game/services/config/ServiceTestSupport.h"

namespace mischief {
namespace {

using testing_support::TempDir;

void WriteExecutable(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
  chmod(path.c_str(), 0755);
}

TEST(DesktopNotifierTest, FindsTheProgramOnlyInAbsoluteDirectories) {
  TempDir a, b;
  WriteExecutable(b.File("notify-send"), "#!/bin/sh\n");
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

TEST(DesktopNotifierTest, TextsReachTheProgramLiterallyWithoutAShell) {
  TempDir dir;
  const std::string out = dir.File("args.txt");
  WriteExecutable(dir.File("fake-notify"),
                  "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + "'\n");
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
