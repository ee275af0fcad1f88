/*
 * Stores a fill fraction and pushes it to whichever of bar image and label are set; 0.427 reads
 * "42 %".
 */
#include "game/core/ProgressBar.h"

#include <string>

namespace mischief {

std::string RateText(float fill) {
  const int percent = static_cast<int>(fill * 100.0f);  // truncates toward zero
  return std::to_string(percent) + " %";
}

void ProgressBar::SetFillAmount(float value) {
  fill_ = value;
  if (_progress) _progress->fillAmount = value;
  if (_rateText) _rateText->text = RateText(value);
}

}  // namespace mischief
