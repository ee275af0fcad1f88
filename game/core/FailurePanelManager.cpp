#include "game/core/FailurePanelManager.h"

namespace mischief {

void FailurePanelManager::Show() {
  shown_ = true;
  if (_panel) _panel->SetActive(true);
}

void FailurePanelManager::Hide() {
  shown_ = false;
  if (_panel) _panel->SetActive(false);
}

void FailurePanelManager::End() {
  if (!shown_) return;  // an ended panel ends once
  shown_ = false;
  InvokeOnEnd();
}

void FailurePanelManager::InvokeOnEnd() {
  auto listeners = OnEnd;  // a listener may change the list
  for (auto& fn : listeners)
    if (fn) fn();
}

}  // namespace mischief
