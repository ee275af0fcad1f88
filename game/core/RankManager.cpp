#include "game/core/RankManager.h"

namespace mischief {

void RankManager::ShowRankView(int clearLevel) {
  shownFor_ = clearLevel;
  if (_rankView) _rankView->SetActive(true);
}

void RankManager::HideRankView() {
  shownFor_ = 0;
  if (_rankView) _rankView->SetActive(false);
}

}  // namespace mischief
