/*
 * Groups the labels, bar and animators of the rank view and passes fill values on to the bar. Each
 * reference may be unset: without a bar the fill reads 0 and setting it does nothing.
 */
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/core/ProgressBar.h"

namespace mischief {

// The rank view on the clear screen: "Rank <n>", the rank's title and the rank bar.
class RankView final : public eng::Component {
 public:
  static inline const std::string RANK_NUMBER_HEAD = "Rank ";
  // RankUpController registers its swell state under this same constant, which is how Play finds
  // it.
  static inline const std::string RANK_UP_ANIMATION_NAME = "RankUp";

  eng::Ref<ProgressBar> _progress;
  eng::Ref<eng::Text> _rankNumberTxt;
  eng::Ref<eng::Text> _rankNameTxt;
  eng::Ref<eng::Animator> _rankViewAnimator;
  eng::Ref<eng::Animator> _rankNumberAnimator;
  eng::Ref<eng::Animator> _rankNameAnimator;

  void SetRankLabel(int number, const std::string& name);
  void PlayRankUp(int number, const std::string& name);
  float FillAmount() const { return _progress ? _progress->FillAmount() : 0.0f; }
  void SetFillAmount(float value) {
    if (_progress) _progress->SetFillAmount(value);
  }
};

}  // namespace mischief
