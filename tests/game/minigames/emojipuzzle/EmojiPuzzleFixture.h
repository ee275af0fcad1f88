#pragma once
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/content/EmojiPictures.h"
#include "game/minigames/emojipuzzle/EmojiPuzzleAutoplay.h"
#include "game/minigames/emojipuzzle/EmojiPuzzleGameManager.h"
#include "game/minigames/emojipuzzle/RegisterEmojiPuzzle.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief::emojipuzzle::testing {

// The game scene over a catalogue of emoji-puzzle stages (see MiniGameFixture), with a finger
// that draws lines between pictures.
class EmojiPuzzleFixture : public mischief::testing::MiniGameFixture {
 protected:
  EmojiPuzzleFixture() : MiniGameFixture(&RegisterEmojiPuzzle, "emoji") {}

  static EmojiPuzzleDataSet Stage(const std::vector<std::string>& names, std::vector<int> left,
                                  std::vector<int> right) {
    EmojiPuzzleDataSet d;
    for (const std::string& n : names) d._EmojiList.push_back({EmojiPictures::PathOf(n)});
    d._Left = std::move(left);
    d._Right = std::move(right);
    return d;
  }
  void StartWith(const std::vector<EmojiPuzzleDataSet>& stages) {
    StageCatalogue catalogue;
    for (const EmojiPuzzleDataSet& s : stages) {
      StageData entry;
      entry._type = StageType::EmojiPuzzle;
      entry.SetDataSet(s);
      catalogue.stages.push_back(entry);
    }
    Start(catalogue);
  }
  // Starts one stage and runs to the start of play.
  void Play(const EmojiPuzzleDataSet& stage) {
    StartWith({stage});
    ASSERT_TRUE(RunUntil([this] { return Game().IsPlaying(); }, 3.0));
  }

  EmojiPuzzleGameManager& Game() {
    EmojiPuzzleGameManager* g = EmojiPuzzleGameManager::GetInstance();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  EmojiIcon& L(size_t i) { return *Game()._left.at(i); }
  EmojiIcon& R(size_t i) { return *Game()._right.at(i); }
  static eng::Vec2 At(const EmojiIcon& icon) {
    return icon.gameObject().GetComponent<eng::RectTransform>()->ScreenCenter();
  }

  // Presses on `from`, drags in small steps to `to` (a window point) and, unless asked to hold,
  // lets go there.
  void DrawLine(eng::Vec2 from, eng::Vec2 to, bool release = true) {
    last_ = from;
    finger.Down(from);
    Frame();
    constexpr int STEPS = 10;
    for (int i = 1; i <= STEPS; ++i) {
      finger.Move(from + (to - from) * (static_cast<float>(i) / STEPS));
      Frame();
    }
    if (!release) return;
    finger.Up(to);
    Frame();
  }
  // From one picture to another through the gap between the columns, crossing no other
  // picture (the first picture of the other column a finger crosses takes the line).
  void DrawLine(const EmojiIcon& from, const EmojiIcon& to) {
    const eng::Vec2 a = At(from), b = At(to);
    const float gapX = (a.x + b.x) * 0.5f;
    last_ = a;
    finger.Down(a);
    Frame();
    for (eng::Vec2 p : {eng::Vec2(gapX, a.y), eng::Vec2(gapX, b.y), b}) {
      const eng::Vec2 start = last_;
      for (int i = 1; i <= 6; ++i) {
        last_ = start + (p - start) * (static_cast<float>(i) / 6);
        finger.Move(last_);
        Frame();
      }
    }
    finger.Up(b);
    Frame();
  }

  // The lines that show (two points and a drawn image).
  int ShownLines() {
    int n = 0;
    for (UiLine* l : Game()._lines->GetComponentsInChildren<UiLine>()) n += l->positionCount() == 2;
    return n;
  }
  eng::Vec2 last_{0.0f};  // where the finger last moved to
  int AllLines() {
    int n = 0;
    for (UiLine* l : Game()._lines->GetComponentsInChildren<UiLine>(true))
      n += !l->gameObject().IsDestroying();
    return n;
  }
};

}  // namespace mischief::emojipuzzle::testing
