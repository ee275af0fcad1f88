/*
 * Makes a touch element run its action in return for a rewarded ad. Attach adds the component and
 * subscribes Tap to releases; Tap drops the touch while a request is pending, the owner is gone or
 * canAsk refuses, then runs the action at once or asks RewardIntegrator. Grant records the reward,
 * hides the ad mark and runs the action.
 */
#include "game/core/RewardButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/services/RewardIntegrator.h"

namespace mischief {

RewardButton& RewardButton::Attach(ButtonElement& element, Mode mode, const eng::Object& owner,
                                   std::function<void()> onGranted, bool paid) {
  RewardButton& r = element.gameObject().AddComponent<RewardButton>();
  r.element_ = &element;
  r.owner_ = owner.LifeToken();
  r.mode_ = mode;
  r.onGranted_ = std::move(onGranted);
  // An unpaid element starts as already tapped, so in PaidChoice mode Tap runs the action
  // directly, without a request.
  element._adTapped = !paid;
  if (eng::GameObject* mark = element.adMark.Get()) mark->SetActive(paid);
  element.OnTouch.Where([](bool pressed) { return !pressed; })
      .Subscribe([&r] { r.Tap(); })
      .AddTo(r);
  return r;
}

bool RewardButton::RewardsOn() {
  const RemoteConfigDataStore* config = RemoteConfigDataStore::Instance();
  return config ? config->MinigameReward.Value : true;
}

void RewardButton::Tap() {
  if (owner_.expired() || pending_ || (canAsk && !canAsk())) return;
  ButtonElement* e = element_.Get();
  if (mode_ == Mode::Help && granted_) return;
  if (mode_ == Mode::PaidChoice && e && e->_adTapped) {
    if (onGranted_) onGranted_();
    return;
  }
  RewardIntegrator* ads = RewardIntegrator::Instance();
  if (!ads) {
    eng::LogLine("Reward button " + gameObject().name + ": no reward service, reward given");
    Grant();
    return;
  }
  // Set before the call, so a callback that came at once would still find the flag to clear.
  pending_ = true;
  ++requests_;
  ads->ShowReward(
      [this] {
        pending_ = false;
        Grant();
      },
      *this);
}

void RewardButton::Grant() {
  if (owner_.expired()) return;
  granted_ = true;
  if (ButtonElement* e = element_.Get()) {
    e->_adTapped = true;
    if (eng::GameObject* mark = e->adMark.Get()) mark->SetActive(false);
  }
  if (onGranted_) onGranted_();
}

void RewardButton::Update() {
  // A video closed early never calls back: the request is over once the cover is gone.
  if (pending_) {
    RewardIntegrator* ads = RewardIntegrator::Instance();
    if (!ads || !ads->MaskShown()) pending_ = false;
  }
}

}  // namespace mischief
