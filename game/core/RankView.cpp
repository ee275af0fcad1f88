/*
 * Writes the rank's number and title and plays the rank-up on whichever animators are set; the
 * labels change as the animation starts, not after it.
 */
#include "game/core/RankView.h"

namespace mischief {

void RankView::SetRankLabel(int number, const std::string& name) {
  if (_rankNumberTxt) _rankNumberTxt->text = RANK_NUMBER_HEAD + std::to_string(number);
  if (_rankNameTxt) _rankNameTxt->text = name;
}

void RankView::PlayRankUp(int number, const std::string& name) {
  for (const auto& animator : {_rankViewAnimator, _rankNumberAnimator, _rankNameAnimator})
    if (animator) animator->Play(RANK_UP_ANIMATION_NAME);
  SetRankLabel(number, name);
}

}  // namespace mischief
