#pragma once
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BaseGameManager.h"
#include "game/minigames/emojipuzzle/EmojiIcon.h"
#include "game/minigames/emojipuzzle/EmojiPuzzleDataSet.h"
#include "game/toolkit/DragHandler.h"
#include "game/toolkit/UiLine.h"

namespace mischief::emojipuzzle {

// The emoji puzzle: two columns of emoji pictures; the player draws lines from a picture of one
// column to a picture of the other. A line between two pictures of the same emoji turns the
// correct colour, any other pairing the incorrect one. Once every left picture is linked and
// every link is correct the stage is won; there is no loss. A picture has at most one link:
// starting a line from a linked picture takes its old line up again, and linking onto one
// replaces its old link.
//
// Prepare (the pictures pop in) -> Playing -> Win (clear report 1 s later). Everything works in
// canvas units (the board is a screen-space canvas).
class EmojiPuzzleGameManager final : public BaseGameManager {
 public:
  static constexpr float OPENING_WAIT = 0.2f;  // before the first picture pops in
  static constexpr float POP_STAGGER = 0.06f;  // between two pictures' pops
  static constexpr float PLAY_AFTER = 0.8f;    // from creation to Playing
  static constexpr float WIN_DELAY = 1.0f;

  struct EmojiLink {
    eng::Ref<EmojiIcon> Left;
    eng::Ref<EmojiIcon> Right;
    eng::Ref<UiLine> _Line;
    bool _IsCorrect = false;
  };

  eng::Template _EmojiIconPref;
  eng::Ref<eng::RectTransform> _leftParent, _rightParent;
  // The line being drawn; at start the board's spare line.
  eng::Ref<UiLine> _lineRenderer;
  // How a further line is made, and the element the lines are made under.
  eng::Template _linePref;
  eng::Ref<eng::GameObject> _lines;
  eng::Ref<DragHandler> _dragHandler;
  eng::Ref<eng::RectTransform> _panel;
  eng::Color _correctColor{0.30f, 0.82f, 0.40f, 1.0f};
  eng::Color _incorrectColor{0.95f, 0.30f, 0.30f, 1.0f};
  std::vector<eng::Ref<EmojiIcon>> _left, _right;
  std::vector<EmojiLink> _emojiLinks;
  eng::Ref<EmojiIcon> _selected;
  bool _fromLeft = true;
  bool _isWon = false;

  static EmojiPuzzleGameManager* GetInstance();

  // Builds both columns (pictures named EmojiL0, EmojiL1, ... and EmojiR0, ...) and listens to
  // the board's touches.
  void Init(const EmojiPuzzleDataSet& data);

  // The picture under a window point and the canvas point the finger touches it at.
  struct IconHit {
    eng::Ref<EmojiIcon> icon;
    eng::Vec2 canvasPoint{0.0f};
  };
  IconHit FindIcon(eng::Vec2 screen) const;
  // The link that has `icon` on its own side, or null.
  const EmojiLink* LinkOf(const EmojiIcon& icon) const;

 protected:
  void Awake() override;
  eng::Coroutine DelayStartGame() override;

 private:
  void BuildColumn(const EmojiPuzzleDataSet& data, const std::vector<int>& rows,
                   eng::RectTransform& parent, const char* prefix,
                   std::vector<eng::Ref<EmojiIcon>>& out);
  void OnPress(const eng::PointerEventData& e);
  void OnDragStep(const eng::PointerEventData& e);
  void OnRelease(const eng::PointerEventData& e);
  bool Accepts() const { return IsPlaying() && !_isWon; }
  bool InLeft(const EmojiIcon& icon) const;
  int FindLink(const EmojiIcon& icon, bool leftSide) const;
  bool LineInUse(const UiLine& line) const;
  // A line no link holds, for a new drag: the spare one if there is one, else a new copy.
  UiLine* FreeLine();
  eng::Vec2 CanvasPoint(eng::Vec2 screen) const;
  void WinGame(float delay);
};

}  // namespace mischief::emojipuzzle
