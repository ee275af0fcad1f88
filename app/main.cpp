/*
 * Turns the arguments into options and ends in one outcome, tested in order: bad usage, help,
 * version, demo, then the game, so help wins when several are given.
 */
#include <cstdio>

#include "CommandLine.h"
#include "DemoApp.h"
#include "GameApp.h"

int main(int argc, char** argv) {
  mischief::Options options;
  try {
    options = mischief::ParseCommandLine(argc, argv);
  } catch (const mischief::UsageError& e) {
    std::fprintf(stderr, "mischief: %s\n%s", e.message.c_str(), mischief::UsageText());
    return 2;
  }
  if (options.help) {
    std::printf("%s", mischief::UsageText());
    return 0;
  }
  if (options.version) {
    std::printf("mischief %s\n", MISCHIEF_VERSION);
    return 0;
  }
  if (options.demo) return mischief::RunDemo(options.screenshotFile);
  return mischief::RunGame(options);
}
