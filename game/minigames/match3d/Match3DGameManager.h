#pragma once
#include <utility>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BaseGameManager.h"
#include "game/core/FingerHint.h"
#include "game/minigames/match3d/Match3DDataSet.h"
#include "game/minigames/match3d/Match3DObject.h"
#include "game/minigames/match3d/Match3DObjectChecker.h"
#include "game/toolkit/StandardDragger.h"

namespace mischief::match3d {

// The match-3D prank: a pile of objects, two of each kind, falls onto a table with a rim. The
// player drags one onto the left slot and then another onto the right slot: a pair merges and
// drops away, a mismatch throws the right one back onto the pile. Every pair merged wins.
// Anything that falls off the table comes back onto the pile, so no pair is lost; a pile that
// can still not be cleared (an object gone, no pair at all) is a loss, never an endless stage.
//
// Prepare (the pile falls, 1.8 s) -> Playing -> Win (confetti 1 s after the last merge, the
// clear report 1 s after that) or Lose.
class Match3DGameManager final : public BaseGameManager {
 public:
  static constexpr float FALL_SECONDS = 1.8f;
  static constexpr float CELL = 0.75f;  // grid spacing
  static constexpr float SPAWN_Y = 0.75f;
  static constexpr float GRID_Z = 1.0f;      // the grid's z offset
  static constexpr float HINT_BACK = 0.25f;  // the hint points this far behind an object
  static constexpr float WIN_DELAY = 1.0f;
  static constexpr float CLEAR_AFTER_CONFETTI = 1.0f;
  static constexpr float LOSE_DELAY = 1.0f;  // from a pile found unclearable to the report
  // Below this height an object has fallen off the table; it comes back at RESPAWN_AT.
  static constexpr float LOST_BELOW = -1.0f;
  static constexpr eng::Vec3 RESPAWN_AT{-0.375f, 1.2f, 1.0f};

  std::vector<eng::Template> objectPrefabs;
  eng::Ref<StandardDragger> dragger;
  eng::Ref<Match3DObjectChecker> objectsChecker;
  eng::Ref<eng::Canvas> _tutorialCanvas;
  // The full-screen element of the hint's canvas the finger is made under.
  eng::Ref<eng::GameObject> _hintArea;
  eng::Ref<eng::Camera> _camera;
  int pairLeftCount = 0;
  int pairCountTotal = 0;
  std::vector<glm::ivec2> usedPositions;
  // Each object with its partner, in the order made (both ways round).
  std::vector<std::pair<eng::Ref<Match3DObject>, eng::Ref<Match3DObject>>> pairs;
  eng::Ref<FingerHint> finger;  // the game's pointing finger, made on first use

  static Match3DGameManager* GetInstance();

  void Init(const Match3DDataSet& data);
  void CheckWin(bool merged);
  void CheckConnect(const eng::Ref<Match3DObject>& object);
  void GenerateObjects();
  void WinGame(float delay);
  // The partner of an object (null if it has none).
  Match3DObject* PartnerOf(const Match3DObject& object) const;
  // Every pair left can still merge: both its objects exist and are in play.
  bool CanStillFinish() const;

 protected:
  void Awake() override;
  eng::Coroutine DelayStartGame() override;
  void FixedUpdate() override;

 private:
  void ShowHintOver(const Match3DObject& object);
};

}  // namespace mischief::match3d
