#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace mischief::throwprank {
namespace {

using namespace mischief::apptest;

// The game binary plays a script of three short flicks at a throw stage: after each landing the
// UI dump shows one more spent life icon, each left of the ones before, and the third loses.
TEST(ThrowScript, ThreeShortFlicksCountTheLivesDownInTheUiDumpAndLose) {
  TempDir d;
  const Result r =
      RunGame({"--headless", "--kind", "Throw", "--data-dir", d / "data", "--log", d / "log.jsonl",
               "--script", MISCHIEF_THROW_SCRIPT, "--allow-any-path", "--seconds", "30"});
  ASSERT_EQ(r.code, 0) << r.err.substr(0, 2000);
  std::vector<std::vector<double>> dumps;
  int failures = 0, clears = 0;
  for (const auto& e : ReadLog(d / "log.jsonl")) {
    EXPECT_NE(e["ev"], "error") << e.dump();
    failures += e["ev"] == "fail_shown";
    clears += e["ev"] == "clear_shown";
    if (e["ev"] != "ui") continue;
    std::vector<double> spent;
    for (const auto& el : e["elements"])
      if (el["name"] == "NoLife") spent.push_back(el["x"].get<double>());
    std::sort(spent.begin(), spent.end());
    dumps.push_back(spent);
  }
  ASSERT_EQ(dumps.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(dumps[i].size(), i + 1) << "dump " << i;
  // Used from the right: each dump's leftmost spent icon is new.
  ASSERT_TRUE(dumps[2].size() == 3 && dumps[1].size() == 2 && dumps[0].size() == 1);
  EXPECT_LT(dumps[1][0], dumps[0][0]);
  EXPECT_LT(dumps[2][0], dumps[1][0]);
  EXPECT_EQ(dumps[2][2], dumps[0][0]);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(clears, 0);
}

}  // namespace
}  // namespace mischief::throwprank
