#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"
#include "game/core/RankView.h"

namespace mischief {

// Where a count of cleared levels falls among the ranks: the label to show, the bar's step for
// the level just cleared and, when that step fills the bar, the rank it leads to.
struct RankStep {
  int number = 1;
  std::string title;
  float from = 0.0f;
  float to = 0.0f;
  bool rankUp = false;
  int nextNumber = 0;
  std::string nextTitle;
};

// The rank bar on the clear screen. Ranks each need a number of cleared levels; past the last
// one the last rank repeats with rising numbers.
class RankManager final : public eng::Component {
 public:
  struct RankProgressData {
    int FillCount = 1;
    std::string Name;
  };

  static constexpr float SHOW_SECONDS = 0.5f;
  static constexpr float FILL_SECONDS = 0.8f;
  static constexpr float RANK_UP_SECONDS = 1.0f;
  static constexpr float LINGER_SECONDS = 0.6f;

  std::vector<RankProgressData> _ranks;
  eng::Ref<RankView> _rankView;
  std::vector<std::function<void()>> OnRankProgressAnimationEnded;

  // Shows the view for this many cleared levels, the level just cleared included.
  void ShowRankView(int clearLevel);
  void HideRankView();
  bool IsShown() const;

  // The ranks this game ships with.
  static std::vector<RankProgressData> DefaultRanks();

 private:
  eng::Coroutine RankAnimation(RankStep step);

  eng::CoroutineId sequence_;
};

// Locates clearLevel among the ranks. A count below 1 shows the first rank with an empty bar; a
// fill count below 1 counts as 1 (it would divide by zero). An empty list gives rank 1 untitled.
RankStep LocateRank(const std::vector<RankManager::RankProgressData>& ranks, int clearLevel);

}  // namespace mischief
