/*
 * Counts arrived balls through SetCount, which refreshes the display and, on first reaching
 * _needCount, starts one delayed clear report.
 */
#include "game/minigames/bubbleballs/ClearJudger.h"

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"

namespace mischief::bubbleballs {

void ClearJudger::Start() {
  SetCount(_count);
}

void ClearJudger::OnCounted() {
  SetCount(_count + 1);
  eng::Audio::Shared().Play("coin", 0.5f);
}

void ClearJudger::Reset() {
  ++judging_;  // cancels the wait under way
  _isCleared = false;
  SetCount(0);
}

void ClearJudger::SetCount(int count) {
  _count = count;
  const int r = _needCount - count;
  shown_ = r > 0 ? std::to_string(r) : DONE;
  if (_counterText) _counterText->text = r > 0 ? shown_ : "";
  if (_doneImage) _doneImage->gameObject().SetActive(r <= 0);
  if (r > 0 || _isCleared) return;
  _isCleared = true;
  // The callback keeps the number it started with: if Reset raises judging_ from 1 to 2 during the
  // wait, 1 no longer matches and nothing is reported.
  const int wait = ++judging_;
  Invoke(_judgeOffsetTime, [this, wait] {
    if (judging_ == wait && _onClearJudgeCompleted) _onClearJudgeCompleted();
  });
}

}  // namespace mischief::bubbleballs
