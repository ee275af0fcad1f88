#pragma once
#include <string>
#include <vector>

#include "game/core/LevelLayouts.h"
#include "game/minigames/pipe/PipeGameManager.h"
#include "game/minigames/pipe/PipeSolver.h"
#include "game/minigames/pipe/PipeStageManager.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief {
void RegisterPipe();
}

namespace mischief::pipe::testing {

using eng::Vec3;

// The tank's hose and a dry hose both reach the shower's socket, and a middle pipe's socket
// hangs between: the tank's end into the middle pipe, the middle pipe's end into the shower,
// the dry end left over, soaks the rival.
constexpr const char* CHAIN = R"({
  "start": {"pivot": [-1.6, 6.8], "length": 2.0},
  "pieces": [
    {"socket": [-0.4, 5.4], "pivot": [-0.4, 4.4], "length": 2.0},
    {"socket": [1.2, 3.6], "outlet": [1.6, 2.7], "final": true},
    {"pivot": [0.8, 6.9], "length": 2.2}
  ]})";

class PipeFixture : public mischief::testing::KindFixture<PipeStageManager> {
 protected:
  PipeFixture() : KindFixture(&RegisterPipe) {
    LevelLayouts::Register(StageType::Pipe, "test_chain", ParseLayout<PipeLayout>(CHAIN, "chain"));
  }

  // One entry per level (names under assets/pipe/), played in this order, rival 0.
  void StartLevels(const std::vector<std::string>& levels) {
    std::vector<StageData> entries;
    for (const std::string& l : levels) entries.push_back(Entry(PipeDataSet{0}, l));
    StartWith(entries, [n = levels.size()](RemoteConfigDataStore& config) {
      config.StageIndexList.Value.clear();
      for (size_t i = 0; i < n; ++i) config.StageIndexList.Value.push_back(static_cast<int>(i));
    });
  }
  void StartLevel(const std::string& level = "test_chain") {
    StartLevels({level});
    StartPlaying();
  }
  static std::vector<std::string> Shipped() {
    std::vector<std::string> names;
    for (const std::string& n : LevelLayouts::Names(StageType::Pipe))
      if (n.rfind("pipe/test_", 0) != 0) names.push_back(n.substr(n.find('/') + 1));
    return names;
  }

  // The stage's pipes, the start pipe first, as the layout lists them.
  std::vector<PipeView*> Pipes() {
    std::vector<PipeView*> out;
    for (PipeView* p : Game().gameObject().GetComponentsInChildren<PipeView>(true))
      out.push_back(p);
    return out;
  }
  PipeConnectPoint& End(size_t i) { return *Pipes()[i]->pipeConnectPoint; }
  PipeConnectable& Socket(size_t i) { return *Pipes()[i]->pipeConnectable; }
  const eng::Camera& Cam() { return *Game()._camera; }
  // Drags pipe i's loose end onto pipe s's socket and waits for the snap.
  void Plug(size_t i, size_t s) {
    Drag(Cam(), End(i).transform().position(), Socket(s).transform().position(), 8);
    RunFor(0.4);
  }
};

}  // namespace mischief::pipe::testing
