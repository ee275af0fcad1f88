#pragma once
#include <functional>
#include <utility>

#include "engine/physics/HingeJoint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace mischief::cuttheboard {

class Board;

// Builds planks: the level builder makes the first ones and a cut asks it for the new piece
// (templates are builders here, so "a copy of this plank" needs one). The plank is a unit box
// scaled to (length, thickness, depth), its length along local x, with a dynamic body kept on
// the z = 0 plane and, where asked, a hinge at either end holding it to the world.
struct PlankFactory {
  eng::Color color{0.85f, 0.6f, 0.32f, 1.0f};
  float thickness = 0.18f;
  float depth = 0.6f;
  // A plank under `parent` at a world pose, `localLength` long in the parent's units.
  Board& Make(eng::Transform* parent, const eng::Vec3& worldPosition,
              const eng::Quat& worldRotation, float localLength, bool leftHinge,
              bool rightHinge) const;
};

// A plank the swipe cuts. Every cut leaves this plank as the left piece and makes the right one.
class Board final : public eng::Component {
 public:
  // At most this many planks per stage: rubbing over a heap of scraps makes no more.
  static constexpr size_t MAX_PIECES = 48;
  // A cut this close to an end (as a share of the length) is not made.
  static constexpr float EDGE_RATE = 0.03f;

  eng::Ref<eng::HingeJoint> LeftJoint, RightJoint;
  eng::Ref<eng::MeshRenderer> renderer;
  PlankFactory factory;

  // The cache SetTransformParams refreshes.
  eng::Vec3 position{0.0f}, lossyScale{1.0f}, _localScale{1.0f}, rightVec{1.0f, 0.0f, 0.0f};
  eng::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  eng::Ref<eng::Transform> trans;
  eng::Vec3 leftEndPos{0.0f}, rightEndPos{0.0f};
  bool HasStarted = false;
  float scaleLimit = 0.25f;

  void SetTransformParams();
  // Whether a swipe may cut this plank at rate r from its left end: it has started, is no
  // scrap, and r is not at an end.
  bool IsCuttable(float r) const;
  // Splits the plank at r (0..1 from the left end). Returns (this plank, the new right piece).
  std::pair<Board*, Board*> Cut(const eng::Vec3& cutPos, float distanceRateFromLeft);
  bool IsScrap() const { return lossyScale.x <= scaleLimit; }

 protected:
  void Start() override;

 private:
  void MoveOutOfPlayIfShort();
};

}  // namespace mischief::cuttheboard
