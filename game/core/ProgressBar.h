#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mischief {

// A filled bar with its percentage ("{0} %", the whole per cent truncated).
class ProgressBar final : public eng::Component {
 public:
  eng::Ref<eng::Image> _progress;
  eng::Ref<eng::Text> _rateText;

  float FillAmount() const { return fill_; }
  void SetFillAmount(float value);

 private:
  float fill_ = 0.0f;
};

// "{0} %" with {0} the integer part of fill x 100.
std::string RateText(float fill);

}  // namespace mischief
