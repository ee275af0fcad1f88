/*
 * Advances an amount from 0 to 1 by frame time, shows it on the bar and requests the first game
 * scene once it is full. The check runs before the advance, so the request comes in the update
 * after the one that fills it.
 */
#include "game/core/LoadSceneScript.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace mischief {
namespace {
int gTargetFrameRate = 60;
}

int TargetFrameRate() { return gTargetFrameRate; }
void SetTargetFrameRate(int fps) { gTargetFrameRate = fps; }

void LoadSceneScript::Start() { SetTargetFrameRate(60); }

void LoadSceneScript::Update() {
  // The last step can overshoot 1, so the shown value is capped.
  if (_progressBar) _progressBar->fillAmount = std::min(_amount, 1.0f);
  if (_amount >= 1.0f) {
    // Asked once: the load happens at the end of this frame.
    if (!requested_) world().LoadScene(_firstGameSceneName);
    requested_ = true;
  }
  const float dt = eng::Time::DeltaTime();
  // The bands take 0.1 / 0.05 = 2 s, 0.2 / 0.15 = 1.33 s and 0.7 / 0.3 = 2.33 s.
  if (_amount < _period1)
    _amount += speed1 * dt;
  else if (_amount < _period2)
    _amount += speed2 * dt;
  else if (_amount < 1.0f)
    _amount += speed3 * dt;
}

}  // namespace mischief
