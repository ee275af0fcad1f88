#pragma once

namespace eng {

// The standard easing curves. Every curve maps 0 to 0 and 1 to 1 exactly.
// The default ease of tweens is OutQuad (sequences run their own timeline linearly).
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// The eased progress for t in [0, 1] (t is clamped).
float Evaluate(Ease ease, float t);

}  // namespace eng
