#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mischief::bubbleballs {

// The counter: shows how many balls are still needed; once none are, waits _judgeOffsetTime and
// reports the stage cleared.
class ClearJudger final : public eng::Component {
 public:
  int _needCount = 10;
  eng::Ref<eng::Text> _counterText;
  eng::Ref<eng::Image> _doneImage;  // shown in place of the number once enough have arrived
  float _judgeOffsetTime = 1.0f;
  std::function<void()> _onClearJudgeCompleted;

  int Count() const { return _count; }
  bool IsCleared() const { return _isCleared; }
  // What the counter shows: the balls still needed, or DONE once none are.
  const std::string& CounterValue() const { return shown_; }
  static constexpr const char* DONE = "<sprite=0>";

  void OnCounted();
  void Reset();
  void SetCount(int count);

 protected:
  void Start() override;

 private:
  int _count = 0;
  bool _isCleared = false;
  int judging_ = 0;  // the running wait's number; a reset starts a new one
  std::string shown_;
};

}  // namespace mischief::bubbleballs
