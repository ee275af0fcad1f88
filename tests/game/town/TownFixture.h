#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/core/TotalCoinObserver.h"
#include "game/town/TownManager.h"
#include "game/town/TownScene.h"
#include "game/town/TownShopCalculator.h"
#include "tests/game/core/loop/LoopFixture.h"

namespace mischief::testing {

// The headless game of the level-loop tests with the real town registered, and a game scene
// whose town button carries the TownShopOpenBtn (wired as the app wires it).
class TownFixture : public LoopFixture {
 protected:
  TownFixture() {
    world.RegisterScene(GAME_SCENE, [](eng::World& w) {
      BuildGameScene(w);
      for (eng::GameObject* root : w.RootObjects())
        if (root->name == "inGameCanvas") AddTownShopOpenBtn(*root);
    });
    RegisterTownScene(world);
  }
  ~TownFixture() override {
    if (TownShopCalculator* c = TownShopCalculator::Singleton.Get())
      eng::DestroyNow(c->gameObject());
  }

  void StartTown() {
    Config();
    world.LoadSceneNow(TOWN_SCENE);
    world.Frame();
  }
  TownManager& Town() { return *world.FindObjectOfType<TownManager>(); }
  int Balance() const { return TotalCoinObserver::Singleton->Coin.Value(); }
  void SetBalance(int coins) { TotalCoinObserver::Singleton->Coin.SetValue(coins); }
  std::string BuyText() { return Town()._needCoinText->text; }
  bool ItemShown(size_t i) { return Town()._townItems.at(i).Item->gameObject().activeSelf(); }
  int ItemsShown() {
    int n = 0;
    for (size_t i = 0; i < Town()._townItems.size(); ++i) n += ItemShown(i);
    return n;
  }
  template <class F>
  bool RunUntil(F&& pred, int frames = 3600) {
    // Counted in frames: the game clock stands still while an ad covers the screen.
    for (int i = 0; i < frames && !pred(); ++i) world.Frame();
    return pred();
  }
};

}  // namespace mischief::testing
