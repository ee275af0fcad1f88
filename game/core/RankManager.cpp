/*
 * Turns a count of cleared levels into a rank step and plays it on the rank view. ShowRankView
 * passes LocateRank's result to the RankAnimation coroutine, which sets the label and the starting
 * fill before it shows the view, moves the bar, plays a rank-up if the step completes the rank,
 * and then calls the listeners. sequence_ holds the running animation, so a new show or a hide
 * stops it, and a stopped animation does not reach its listeners.
 */
#include "game/core/RankManager.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace mischief {
namespace {

int FillOf(const RankManager::RankProgressData& rank) {
  return std::max(rank.FillCount, 1);
}

float Fraction(int part, int whole) {
  return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

RankStep LocateRank(const std::vector<RankManager::RankProgressData>& ranks, int clearLevel) {
  RankStep step;
  if (ranks.empty()) return step;
  if (clearLevel < 1) {
    step.title = ranks.front().Name;
    return step;
  }
  const int n = static_cast<int>(ranks.size());
  int start = 0;  // S_i: levels needed before rank i
  // With fills of 3, 5 and 7, level 4 meets the second rank with start 3, so count is 1 and the
  // bar goes from 0 to 1/5. Level 3 completes the first rank: the bar goes from 2/3 to 1 and rank
  // 2 comes next.
  for (int i = 0; i < n; ++i) {
    const int fill = FillOf(ranks[static_cast<size_t>(i)]);
    const int count = clearLevel - start;
    if (count >= 1 && count <= fill) {
      step.number = i + 1;
      step.title = ranks[static_cast<size_t>(i)].Name;
      step.from = Fraction(count - 1, fill);
      step.to = Fraction(count, fill);
      if (count == fill) {
        step.rankUp = true;
        step.nextNumber = step.number + 1;
        step.nextTitle = ranks[static_cast<size_t>(std::min(i + 1, n - 1))].Name;
      }
      return step;
    }
    // The last rank's fill is left out, so the code after the loop still counts from that rank's
    // start.
    if (i < n - 1) start += fill;
  }
  // Past the list: the last rank repeats, one number per fill of it.
  const int fill = FillOf(ranks.back());
  const int count = clearLevel - start;  // counted from the start of the last rank
  const int position = (count - 1) % fill + 1;
  // With the default ranks start is 40 here: level 61 gives count 21, position 1 and number 5 + 40
  // / 20 = 7.
  step.number = n - 1 + (count + fill - 1) / fill;
  step.title = ranks.back().Name;
  step.from = Fraction(position - 1, fill);
  step.to = Fraction(position, fill);
  if (position == fill) {
    step.rankUp = true;
    step.nextNumber = step.number + 1;
    step.nextTitle = ranks.back().Name;
  }
  return step;
}

std::vector<RankManager::RankProgressData> RankManager::DefaultRanks() {
  return {{3, "Rookie Prankster"}, {5, "Sneaky Joker"},  {7, "Trickster"},
          {10, "Mischief Maker"},  {15, "Prank Master"}, {20, "Prank Legend"}};
}

void RankManager::ShowRankView(int clearLevel) {
  // One rank animation at a time: two would fight over the bar.
  if (sequence_) StopCoroutine(sequence_);
  sequence_ = StartCoroutine(RankAnimation(LocateRank(_ranks, clearLevel)));
}

void RankManager::HideRankView() {
  if (sequence_) StopCoroutine(sequence_);
  sequence_ = {};
  if (_rankView) _rankView->gameObject().SetActive(false);
}

bool RankManager::IsShown() const {
  return _rankView && _rankView->gameObject().activeInHierarchy();
}

eng::Coroutine RankManager::RankAnimation(RankStep step) {
  if (_rankView) {
    _rankView->SetRankLabel(step.number, step.title);
    _rankView->SetFillAmount(step.from);
    _rankView->gameObject().SetActive(true);
  }
  co_await eng::Wait(SHOW_SECONDS);

  const double start = world().clock.Time();
  for (;;) {
    co_await eng::EndOfFrame();
    const float elapsed = static_cast<float>(world().clock.Time() - start);
    const float t = std::min(elapsed / FILL_SECONDS, 1.0f);
    // The last update lands on the end fraction itself, not a rounding short of it.
    const float fill = t >= 1.0f ? step.to : step.from + t * (step.to - step.from);
    if (_rankView) _rankView->SetFillAmount(fill);
    if (t >= 1.0f) break;
  }

  if (step.rankUp) {
    if (_rankView) {
      _rankView->SetFillAmount(0.0f);
      _rankView->PlayRankUp(step.nextNumber, step.nextTitle);
    }
    co_await eng::Wait(RANK_UP_SECONDS);
  }
  co_await eng::Wait(LINGER_SECONDS);
  // A copy, so a listener that changes the list does not disturb the loop.
  auto listeners = OnRankProgressAnimationEnded;
  for (auto& fn : listeners)
    if (fn) fn();
}

}  // namespace mischief
