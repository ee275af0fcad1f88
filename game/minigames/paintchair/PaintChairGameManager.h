#pragma once
#include <array>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/BaseGameManager.h"
#include "game/minigames/paintchair/ChairPainter.h"
#include "game/minigames/paintchair/PaintChairCam.h"
#include "game/minigames/paintchair/PaintChairDataSet.h"
#include "game/minigames/paintchair/PaintChairTarget.h"
#include "game/minigames/paintchair/PaintChairUI.h"
#include "game/toolkit/SelfRotate.h"

namespace mischief::paintchair {

// The paint-chair prank: the seat turns slowly on its stand while the player brushes paint
// over its top; once enough of the top is covered the room comes back, the victim sits on the
// wet paint and gets up with it on the trousers. There is no way to lose.
//
// Coverage is a 6 x 6 map of cells: a hit at texture coordinate (u, v) of the seat top marks
// cell [trunc(5u), trunc(5v)], so the 25 cells of [0, 1) are the ones painting reaches (index 5
// only at exactly 1; a hit outside [-0.2, 1.2) is ignored). The painting ends when the cells
// reach requiredFillProgress of all 36, or at a release past 0.7 of that.
//
// Prepare (the intro, until it calls GoToPaint) -> Playing/Paint -> Transition/Prank -> the prank
// sequence -> Win (confetti, the clear report 1 s later).
class PaintChairGameManager final : public BaseGameManager {
 public:
  static constexpr int MAP_SIZE = 6;
  static constexpr float CELLS_PER_UV = 5.0f;
  static constexpr float START_DELAY = 2.0f;
  static constexpr float RELEASE_SHARE = 0.7f;  // of requiredFillProgress, checked on release
  static constexpr float END_WAIT = 0.5f;
  static constexpr float CLEAR_REPORT_DELAY = 1.0f;

  eng::Ref<PaintChairUI> inGameUI;
  float requiredFillProgress = 0.4f;
  float paintingProgress = 0.0f;
  std::vector<eng::Color> paintColors;
  std::vector<eng::Ref<PaintChairTarget>> _targets;
  eng::Ref<PaintChairTarget> _target;
  eng::Color paintColor{1.0f};
  eng::Ref<ChairPainter> painter;
  eng::Ref<PaintChairCam> camera;
  eng::Ref<SelfRotate> chairRoot;
  eng::Ref<eng::Timeline> introTimeline;
  eng::Ref<eng::Timeline> prankTimeline;
  std::array<std::array<bool, MAP_SIZE>, MAP_SIZE> paintedMap{};
  // The delay the prank sequence's "WinGame" and "LoseGame" entries pass on.
  float winDelay = 1.0f;

  // The running manager as this kind, or null.
  static PaintChairGameManager* GetInstance();

  // Takes the stage's colours (the first on the brush) and seat, and starts the opening.
  void Init(const PaintChairDataSet& data);
  // Marks the coverage cell of a hit on the seat top; ends the painting once enough is covered.
  void PaintAtUV(eng::Vec2 uv);
  void CheckFillProgress();
  // At a release: ends the painting when the coverage is past 0.7 of what is asked.
  void CheckWinCondition();
  void GoToPaint();
  void GoToEndScene();
  void WinGame(float delay);
  void LoseGame(float delay);

  int PaintedCells() const;

 protected:
  void Awake() override;
  eng::Coroutine DelayStartGame() override;

 private:
  eng::Coroutine EndSequence();
  bool ending_ = false;
};

}  // namespace mischief::paintchair
