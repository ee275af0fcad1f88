/*
 * Awake hides the button, so EnableBtn has to run after it; the click listener is tied to this
 * component's life token, not the caller's.
 */
#include "game/core/RetryScreen.h"

#include "engine/scene/GameObject.h"

namespace mischief {

void RetryScreen::Awake() {
  if (retryBtn) retryBtn->gameObject().SetActive(false);
}

void RetryScreen::EnableBtn(std::function<void()> callback) {
  if (!retryBtn) return;
  retryBtn->onClick.AddListener(
      [callback = std::move(callback)] {
        if (callback) callback();
      },
      LifeToken());
  retryBtn->gameObject().SetActive(true);
}

}  // namespace mischief
