#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/FailurePanelManager.h"
#include "game/core/RankManager.h"
#include "game/core/TotalCoinObserver.h"
#include "tests/game/core/loop/LoopFixture.h"

namespace mischief::testing {

// A mini-game that loses on demand: by itself `loseAfter` seconds into play (when >= 0), or when
// the test calls Lose / Win.
class LosingGameManager final : public BaseGameManager {
 public:
  static inline float loseAfter = -1.0f;
  static inline int created = 0;
  void Lose() { BaseGameManager::Lose(0.0f); }
  void Win() { BaseGameManager::Win(0.0f, NO_CONFETTI); }

 protected:
  void Awake() override {
    BaseGameManager::Awake();
    ++created;
    StartGame();
    if (loseAfter >= 0.0f) Invoke(loseAfter, [this] { Lose(); });
  }
};

class LosingStageManager final : public KindStageManager<LosingStageManager, StageType::ButtSlap,
                                                         LosingGameManager, NoFields> {
 public:
  eng::GameObject* InitStage(const DataSet&) override {
    eng::GameObject& root = eng::GameObject::Create("LosingStage");
    root.AddComponent<LosingGameManager>();
    return &root;
  }
};

// The real game scene (loop, canvases, services) over a catalogue of losing stages.
class FailureFixture : public LoopFixture {
 protected:
  FailureFixture() {
    LosingGameManager::loseAfter = -1.0f;
    KindRegistry::Clear();
    KindModule kind;
    kind.type = StageType::ButtSlap;
    kind.name = "ButtSlap";
    kind.gameManager = typeid(LosingGameManager);
    kind.addStageManager = [](eng::GameObject& parent) {
      eng::GameObject& go = eng::GameObject::Create("LosingStageManager", &parent.transform());
      go.AddComponent<LosingStageManager>();
    };
    KindRegistry::Add(std::move(kind));
    Config().InterstitialFirstShow.Value = 1000;  // no interstitials unless a test asks
  }

  LosingGameManager& Losing() {
    auto* g = dynamic_cast<LosingGameManager*>(BaseGameManager::Instance());
    EXPECT_NE(g, nullptr);
    return *g;
  }
  // Loses the running level and lets the failure screen come up.
  void LoseNow() {
    Losing().Lose();
    world.Frame();
  }
  std::string TextOf(const std::string& name) const {
    eng::GameObject* go = world.Find(name);
    if (!go) return "<hidden>";
    auto* t = go->GetComponent<eng::Text>();
    return t ? t->text : "<no text>";
  }
  int Coins() const { return TotalCoinObserver::Singleton->Coin.Value(); }
};

}  // namespace mischief::testing
