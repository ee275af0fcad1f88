#include <gtest/gtest.h>

#include <string>

#include "EmojiPuzzleFixture.h"
#include "tests/game/support/OffscreenRender.h"

namespace mischief::emojipuzzle::testing {
namespace {

// Renders an emoji-puzzle level of the real game scene offscreen at its key moments and writes
// PNGs to look at (not compared with goldens): the opening, a wrong and a right line, the
// line being drawn, the win.
class EmojiPuzzleRender : public mischief::testing::OffscreenRender<EmojiPuzzleFixture> {
 protected:
  void Save(const std::string& file) {
    SaveTo(std::string(MISCHIEF_EMOJIPUZZLE_OUT_DIR) + "/" + file);
  }
};

TEST_F(EmojiPuzzleRender, KeyMoments) {
  StartWith(
      {Stage({"Scared", "Sick", "Devil", "Dizzy", "Laugh"}, {0, 1, 2, 3, 4}, {4, 2, 0, 3, 1})});
  RunUntil(0.45);
  Save("emojipuzzle_1_opening.png");
  RunUntil(1.0);
  DrawLine(L(0), R(1));  // wrong
  DrawLine(L(1), R(4));  // right
  DrawLine(At(L(2)), (At(L(2)) + At(R(2))) * 0.5f, false);
  Save("emojipuzzle_2_play.png");
  finger.Up(At(L(2)));
  Frame();
  DrawLine(L(0), R(2));
  DrawLine(L(2), R(1));
  DrawLine(L(3), R(3));
  DrawLine(L(4), R(0));
  RunFor(0.5);
  Save("emojipuzzle_3_win.png");
}

}  // namespace
}  // namespace mischief::emojipuzzle::testing
