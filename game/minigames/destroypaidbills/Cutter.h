#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/minigames/destroypaidbills/OnePapersContainer.h"
#include "game/toolkit/CameraFollow.h"

namespace mischief::destroypaidbills {

// The shredder's blade. While the finger is held it sinks through the stack below, slicing
// each bill of that stack it reaches (once each), and the finger's sideways movement steers it.
class Cutter final : public eng::Component {
 public:
  static constexpr float SIDE_GAIN = 10.0f * 1.2f;  // blade units per screen width of finger
  static constexpr float BAND_LEFT = 0.5f;          // the blade's reach about the stack's base
  static constexpr float BAND_RIGHT = 9.5f;
  static constexpr float SPARK_SECONDS = 0.3f;
  static constexpr float PIECE_MASS = 0.1f;
  static constexpr float PIECE_FORCE = 150.0f;
  static constexpr size_t MAX_FLYING_PIECES = 60;  // older ones go once this many fly
  static constexpr float PIECE_FLOOR = -30.0f;     // fallen this far, a piece is gone

  float speed = 3.0f;
  float sensitive = 10.0f;  // keyboard steering speed (no keyboard in our input layer)
  eng::Vec3 targetPosition{0.0f};
  std::shared_ptr<eng::Material> crossMat;
  std::function<void()> onReachTarget;
  eng::Ref<CameraFollow> mainCamera;
  eng::Vec2 beginPos{0.0f};
  float cachedPosX = 0.0f;
  eng::Ref<eng::ParticleSystem> effect;
  float isCutting = 0.0f;
  eng::Ref<eng::Transform> firstPiecesPaperContainer;
  eng::Ref<eng::Transform> secondPiecesPaperContainer;
  eng::Ref<OnePapersContainer> stack;  // the one below the blade
  int piecesCut = 0;

  void InitCutter(const eng::Vec3& start, const eng::Vec3& target, float timeMoveToNewPostion,
                  std::function<void()> reachTarget);
  void OnFingerDragMove(int fingerIndex, eng::Vec2 fingerPos);
  // Slices bill i of the stack below at the blade; false when the blade misses it.
  bool CutPaper(size_t i);
  void CheckShowEffectCutting();

 protected:
  void Update() override;

 private:
  void CutReachedBills();
  void DropFallenPieces();
  std::vector<eng::Ref<eng::GameObject>> flying_;
  bool wasHeld_ = false;
};

}  // namespace mischief::destroypaidbills
