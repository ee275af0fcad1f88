#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/MainThreadDispatcher.h"
#include "game/services/RemoteConfigDataSet.h"
#include "game/services/RemoteConfigService.h"
#include "game/services/SingletonMonoBehaviour.h"

namespace mischief {

// The twenty values that tune pacing, stage order, screens and notifications, each starting as
// its built-in default. Readers use RemoteConfigDataStore::Instance()-><Key>.Value and never
// write; the fetch copies the server's values into the same fields. One store lives for the whole
// run: it survives scene loads, and a later one destroys its own object.
class RemoteConfigDataStore : public SingletonMonoBehaviour<RemoteConfigDataStore> {
 public:
  // Declaration order is the order in which the defaults are registered with the service.
  RemoteConfigDataSet<int> InterstitialFirstShow{"InterstitialFirstShow", 1};
  RemoteConfigDataSet<float> InterstitialInterval{"InterstitialInterval", 1.0f};
  RemoteConfigDataSet<std::vector<int>> StageIndexList{"StageIndexList", DefaultStageIndexList()};
  RemoteConfigDataSet<std::vector<int>> PushTextNumberList{"PushTextNumberList",
                                                           {1, 2, 3, 4, 5, 6, 7, 8}};
  RemoteConfigDataSet<std::vector<int>> PushHourList{"PushHourList",
                                                     {12, 24, 48, 72, 96, 120, 144, 168}};
  RemoteConfigDataSet<int> PushTimeDecreasing{"PushTimeDecreasing", 6};
  RemoteConfigDataSet<int> ReviewPopShowLevel{"ReviewPopShowLevel", 4};
  RemoteConfigDataSet<int> FailurePanelPattern{"FailurePanelPattern", 1};
  RemoteConfigDataSet<int> RoomBtnFirstShow{"RoomBtnFirstShow", 9999};
  RemoteConfigDataSet<bool> MissionTextShow{"MissionTextShow", true};
  RemoteConfigDataSet<bool> MinigameReward{"MinigameReward", true};
  RemoteConfigDataSet<bool> ActiveDigHoleStepInterstitial{"ActiveDigHoleStepInterstitial", false};
  RemoteConfigDataSet<bool> ActiveClearEffect{"ActiveClearEffect", true};
  RemoteConfigDataSet<bool> AutoNextStage{"AutoNextStage", true};
  RemoteConfigDataSet<float> ClearEffDelay{"ClearEffDelay", 2.0f};
  RemoteConfigDataSet<float> ClearDelayAfterEff{"ClearDelayAfterEff", 2.0f};
  RemoteConfigDataSet<int> StageOrderPattern{"StageOrderPattern", 0};
  RemoteConfigDataSet<bool> BonusStageON{"BonusStageON", false};
  RemoteConfigDataSet<bool> RankViewON{"RankViewON", true};
  RemoteConfigDataSet<std::string> PushIcon{"PushIcon", "icon_s"};

  // Set in the scene to skip the fetch; cleared when the store starts, so the fetch always runs.
  bool _IsDebug = false;
  // Invoked once after fetched values have been applied.
  std::vector<std::function<void()>> OnFetched;
  static constexpr int reloadCountMAX = 5;
  int reloadCount = 0;
  // The main thread's dispatch context, captured when the store starts; OnFetched is posted here.
  std::shared_ptr<DispatchQueue> _mainContext;

  // The service the fetch talks to; set before the store starts (tests, other platforms), else
  // the desktop service from RemoteConfigSettings::Current() is made at start.
  void SetService(std::shared_ptr<RemoteConfigService> service) { service_ = std::move(service); }
  RemoteConfigService* Service() const { return service_.get(); }

  // The fetch, in calling order: 0.2 s after start _Delay checks the service's dependencies
  // (retried after 0.6 s, at most reloadCountMAX times, when that request throws), then
  // SetDefaults registers the twenty defaults, FetchValues asks the server, FetchComplete reads
  // the outcome and, on success, activation runs ApplyValues. Every step runs on the main thread.
  void _Delay();
  void SetDefaults();
  void FetchValues();
  void FetchComplete();
  // Copies the service's current values into the entries; a value that does not convert keeps
  // the entry's value with one diagnostic line naming the key.
  void ApplyValues();

  bool IsAlreadyFetched() const { return isAlreadyFetched_; }

  static std::vector<int> DefaultStageIndexList();

  // Calls f(entry) for each of the twenty entries in declaration order (the fetch registers the
  // defaults and applies the server's values this way).
  template <class F>
  void ForEachEntry(F&& f) {
    f(InterstitialFirstShow), f(InterstitialInterval), f(StageIndexList), f(PushTextNumberList);
    f(PushHourList), f(PushTimeDecreasing), f(ReviewPopShowLevel), f(FailurePanelPattern);
    f(RoomBtnFirstShow), f(MissionTextShow), f(MinigameReward), f(ActiveDigHoleStepInterstitial);
    f(ActiveClearEffect), f(AutoNextStage), f(ClearEffDelay), f(ClearDelayAfterEff);
    f(StageOrderPattern), f(BonusStageON), f(RankViewON), f(PushIcon);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool isAlreadyFetched_ = false;
  std::shared_ptr<RemoteConfigService> service_;
};

}  // namespace mischief
