#include "game/core/FailurePanelManager.h"

#include <algorithm>
#include <string>

#include "engine/scene/World.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief {
namespace {

int Pattern() {
  if (RemoteConfigDataStore* store = RemoteConfigDataStore::Instance())
    return store->FailurePanelPattern.Value;
  return RemoteConfigDataStore().FailurePanelPattern.Value;
}

void SetShown(const eng::Ref<eng::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

std::string CountLabel(float remaining) {
  // The last frame of the count can step just past zero; an int cast truncates toward zero and
  // cannot produce a negative zero.
  const int whole = static_cast<int>(remaining);
  return std::to_string(std::max(whole, 0));
}

void FailurePanelManager::Show() {
  StopSequence();
  if (Pattern() == COUNTING_PATTERN) {
    SetShown(_failurePanelV1, false);
    SetShown(_failurePanelV2, true);
    StartCount(COUNT_SECONDS);
  } else {
    SetShown(_failurePanelV1, true);
    SetShown(_failurePanelV2, false);
  }
}

void FailurePanelManager::Hide() {
  StopSequence();
  SetShown(_failurePanelV1, false);
  SetShown(_failurePanelV2, false);
}

void FailurePanelManager::End() {
  StopSequence();
  // The plain panel carries a no-thanks choice too: its moving-on panel lives in the counting
  // variant, so switch over for the player to see where the game is going.
  if (_failurePanelV1 && _failurePanelV1->activeSelf()) {
    SetShown(_failurePanelV1, false);
    SetShown(_failurePanelV2, true);
  }
  _counter = StartCoroutine(EndSequence());
}

void FailurePanelManager::StartCount(float limit) {
  SetShown(_prevPanel, true);
  SetShown(_nextPanel, false);
  StopSequence();
  if (_progress) _progress->fillAmount = 1.0f;
  if (_progressCount) _progressCount->text = CountLabel(limit);
  _counter = StartCoroutine(CountSequence(limit));
}

bool FailurePanelManager::IsRunning() const {
  return _counter && world().scheduler.IsRunning(_counter);
}

eng::Coroutine FailurePanelManager::CountSequence(float limit) {
  float remaining = limit;
  while (remaining > 0.0f) {
    co_await eng::EndOfFrame();
    // Game time: it stands still under a full-screen ad, so the count cannot run out there.
    remaining -= world().clock.DeltaTime();
    if (_progress) _progress->fillAmount = std::clamp(remaining / limit, 0.0f, 1.0f);
    if (_progressCount) _progressCount->text = CountLabel(remaining);
  }
  co_await EndSequence();
}

eng::Coroutine FailurePanelManager::EndSequence() {
  SetShown(_prevPanel, false);
  SetShown(_nextPanel, true);
  co_await eng::Wait(END_SECONDS);
  InvokeOnEnd();
}

void FailurePanelManager::StopSequence() {
  if (_counter) StopCoroutine(_counter);
  _counter = {};
}

void FailurePanelManager::InvokeOnEnd() {
  auto listeners = OnEnd;  // a listener may change the list
  for (auto& fn : listeners)
    if (fn) fn();
}

}  // namespace mischief
