#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "game/core/ButtonElement.h"

namespace mischief {

// What a button that costs a rewarded video does on a tap, for every kind: one request per tap,
// on the release (never on the press); none while a request is on screen, and none while
// `canAsk` says no (the stage decided, another phase). A granted reward runs `onGranted`; a video
// closed early runs nothing and the next tap asks again.
//
// Two uses:
// - Help: a kind's reward button (cage the hunters, rainbow paint). Every tap asks for a video
//   whether or not the advertisement mark shows; once granted, later taps do nothing.
// - PaidChoice: an item of a menu. A free one (no mark) is chosen at once; a paid one asks, and
//   once granted it is free: its mark hides and later taps choose it at once.
// Without a reward service in the scene the reward is given at once, with a log line.
class RewardButton final : public eng::Component {
 public:
  enum class Mode { Help, PaidChoice };

  // Handles `element`'s taps from now on; lives on the button's object and ends with it.
  // `onGranted` belongs to `owner` (the manager or menu that made the button): once the owner is
  // gone, taps and late rewards reach nothing. `paid` shows the advertisement mark (a PaidChoice
  // without it is free).
  static RewardButton& Attach(ButtonElement& element, Mode mode, const eng::Object& owner,
                              std::function<void()> onGranted, bool paid = RewardsOn());
  // MinigameReward: whether rewarded options carry the mark (true without a configuration store).
  static bool RewardsOn();

  std::function<bool()> canAsk;  // unset: always

  // A release on the button.
  void Tap();
  bool Pending() const { return pending_; }
  bool Granted() const { return granted_; }
  int Requests() const { return requests_; }

 protected:
  void Update() override;

 private:
  void Grant();
  eng::Ref<ButtonElement> element_;
  Mode mode_ = Mode::Help;
  std::function<void()> onGranted_;
  std::weak_ptr<void> owner_;
  bool pending_ = false;
  bool granted_ = false;
  int requests_ = 0;
};

}  // namespace mischief
