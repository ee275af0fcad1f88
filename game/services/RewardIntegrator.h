#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"
#include "engine/time/Scheduler.h"
#include "game/services/SingletonMonoBehaviour.h"

namespace eng {
class GameObject;
}

namespace mischief {

// The one entry point through which the game asks for an advertisement. A caller hands it what
// to do once an interstitial is over (or skipped), or what to grant once a reward is earned.
// It gates interstitials with the InterstitialTimer, covers the screen (_AdMask) while an ad is
// requested, waits for the ad service's events, posts the analytics and runs the callback.
//
// Lifetime: one integrator per scene (the game scene and the town each hold one), not one that
// survives scene loads. Its listeners on the surviving ad service are tied to its life, so they
// end with its scene and a trip to the town and back leaves exactly one set; its pending
// sequences end with it too, so no callback reaches a scene that is gone. Each scene start
// registers the listeners, restarts the interstitial timer and shows the banner.
//
// Each request calls its callback at most once: an interstitial request exactly once (after the
// dismissal, at once when none may or can be shown, or when the interstitial fails to display);
// a reward request once when the reward is earned or at once when no video is ready, never when
// the video is closed early. A newer request of the same kind supersedes a waiting one, whose
// callback then never runs. With a requester given, the callback is dropped if the requester has
// been destroyed by then.
class RewardIntegrator final : public SingletonMonoBehaviour<RewardIntegrator> {
 public:
  // The rewarded unit the game uses.
  static constexpr int REWARD_INDEX = 0;

  bool _receivedRWD = false;
  bool _receivedINT = false;
  eng::CoroutineId _subscriberRWD;
  eng::CoroutineId _subscriberINST;
  // The full-screen cover; a plain one is made when the scene gives none.
  eng::Ref<eng::GameObject> _AdMask;

  void ShowInterstitial(std::function<void()> onReceived);
  void ShowInterstitial(std::function<void()> onReceived, const eng::Object& requester);
  void ShowReward(std::function<void()> onReceivedReward);
  void ShowReward(std::function<void()> onReceivedReward, const eng::Object& requester);

  bool MaskShown() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void EnsureListeners();
  void SetMask(bool shown);
  void EndRequest();  // hides the cover and clears the ad flag
  eng::Coroutine InterstitialSequence(std::function<void()> onReceived, uint64_t generation);
  eng::Coroutine RewardSequence(std::function<void()> onReceivedReward, uint64_t generation);

  bool listenersAdded_ = false;
  bool failedINT_ = false;  // the interstitial of the running sequence failed to display
  uint64_t interstitialGeneration_ = 0;
  uint64_t rewardGeneration_ = 0;
};

}  // namespace mischief
