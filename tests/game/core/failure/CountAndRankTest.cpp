/*
 * Table tests for the functions that turn numbers into what the failure and rank screens show.
 * CountLabel and RateText format a remaining time and a bar fill, and LocateRank turns a clear
 * count and a rank list into a rank, its title, the bar's start and end and a possible rank-up.
 * The main rank table compares fills through RateText, so it checks them to a whole percent only.
 */
#include <gtest/gtest.h>

#include "game/core/FailurePanelManager.h"
#include "game/core/ProgressBar.h"
#include "game/core/RankManager.h"

namespace mischief {
namespace {

// Truncating -0.6 as a float gives a negative zero, which could print with its sign; the label has
// to be a plain "0".
TEST(CountLabel, WholeSecondsTowardZeroAndNeverMinusZero) {
  const struct {
    float remaining;
    const char* label;
  } cases[] = {{5.0f, "5"},  {4.983f, "4"}, {4.0f, "4"},     {3.9999f, "3"},
               {0.01f, "0"}, {0.0f, "0"},   {-0.0001f, "0"}, {-0.6f, "0"}};
  for (const auto& c : cases) EXPECT_EQ(CountLabel(c.remaining), c.label) << c.remaining;
}

TEST(RateText, IntegerPercentTruncated) {
  const struct {
    float fill;
    const char* text;
  } cases[] = {{0.0f, "0 %"},  {1.0f / 3.0f, "33 %"}, {2.0f / 3.0f, "66 %"},
               {0.5f, "50 %"}, {0.2f, "20 %"},        {1.0f, "100 %"}};
  for (const auto& c : cases) EXPECT_EQ(RateText(c.fill), c.text) << c.fill;
}

TEST(LocateRank, ListedRanksThenTheLastRepeatsWithRisingNumbers) {
  const std::vector<RankManager::RankProgressData> ranks = {{3, "A"}, {5, "B"}};
  // Clear level 8 is the fifth of B's five levels after A's three, so the bar goes from 4/5 to 5/5
  // and rank 3 follows. The list ends there, so B's title and length repeat: 9 to 13 are rank 3,
  // 14 to 18 rank 4.
  const struct {
    int clearLevel;
    int number;
    const char* title;
    const char* from;
    const char* to;
    int nextNumber;  // 0: no rank-up
    const char* nextTitle;
  } cases[] = {
      {1, 1, "A", "0 %", "33 %", 0, ""},     {2, 1, "A", "33 %", "66 %", 0, ""},
      {3, 1, "A", "66 %", "100 %", 2, "B"},  {4, 2, "B", "0 %", "20 %", 0, ""},
      {8, 2, "B", "80 %", "100 %", 3, "B"},  {9, 3, "B", "0 %", "20 %", 0, ""},
      {13, 3, "B", "80 %", "100 %", 4, "B"}, {14, 4, "B", "0 %", "20 %", 0, ""},
      {18, 4, "B", "80 %", "100 %", 5, "B"}, {23, 5, "B", "80 %", "100 %", 6, "B"},
  };
  for (const auto& c : cases) {
    const RankStep s = LocateRank(ranks, c.clearLevel);
    EXPECT_EQ(s.number, c.number) << c.clearLevel;
    EXPECT_EQ(s.title, c.title) << c.clearLevel;
    EXPECT_EQ(RateText(s.from), c.from) << c.clearLevel;
    EXPECT_EQ(RateText(s.to), c.to) << c.clearLevel;
    EXPECT_EQ(s.rankUp, c.nextNumber != 0) << c.clearLevel;
    if (c.nextNumber) {
      EXPECT_EQ(s.nextNumber, c.nextNumber) << c.clearLevel;
      EXPECT_EQ(s.nextTitle, c.nextTitle) << c.clearLevel;
    }
  }
}

TEST(LocateRank, SingleRankAndFillOfOneRankUpEveryLevel) {
  const std::vector<RankManager::RankProgressData> ranks = {{1, "Solo"}};
  for (int level = 1; level <= 4; ++level) {
    const RankStep s = LocateRank(ranks, level);
    EXPECT_EQ(s.number, level);
    EXPECT_FLOAT_EQ(s.from, 0.0f);
    EXPECT_FLOAT_EQ(s.to, 1.0f);
    EXPECT_TRUE(s.rankUp);
    EXPECT_EQ(s.nextNumber, level + 1);
  }
}

// Data the list should never hold still gives a sane view instead of a division by zero or a
// negative rank.
TEST(LocateRank, OutOfRangeInputsStaySound) {
  const std::vector<RankManager::RankProgressData> ranks = {{3, "A"}, {0, "Z"}};
  // No clears at all gives the first rank with an empty bar.
  const RankStep none = LocateRank(ranks, 0);
  EXPECT_EQ(none.number, 1);
  EXPECT_EQ(none.title, "A");
  EXPECT_FLOAT_EQ(none.to, 0.0f);
  EXPECT_FALSE(none.rankUp);
  EXPECT_EQ(LocateRank(ranks, -5).number, 1);

  // A fill count of 0 counts as 1: every level past A is one rank of Z.
  for (int level = 4; level <= 6; ++level) {
    const RankStep z = LocateRank(ranks, level);
    // Level 5 is two past A's three levels, so it is the second Z rank, number 3.
    EXPECT_EQ(z.number, level - 2) << level;
    EXPECT_EQ(z.title, "Z");
    EXPECT_FLOAT_EQ(z.to, 1.0f);
    EXPECT_TRUE(z.rankUp);
  }
  EXPECT_EQ(LocateRank({}, 7).number, 1);
}

}  // namespace
}  // namespace mischief
