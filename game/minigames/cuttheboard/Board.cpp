/*
 * Builds planks and splits them in two. A cut works from the cached pose and ends, shrinks this
 * plank into the left piece and has the stored factory make the right one. The cache is only as
 * fresh as the last SetTransformParams, so it has to be refreshed after a plank moves and before
 * it is cut. Hinges stay with the outer ends, leaving both pieces free at the cut.
 */
#include "game/minigames/cuttheboard/Board.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/scene/GameObject.h"
#include "game/content/MeshPart.h"
#include "game/services/HapticActiveManager.h"
#include "game/toolkit/FixedLayers.h"

namespace mischief::cuttheboard {

using eng::Vec3;

namespace {
constexpr float MASS_PER_METRE = 1.5f;

// The anchor is in the unit box's own space, so -0.5 and 0.5 are the plank's ends at any length.
// The z axis lets it swing in the plane of the board.
eng::HingeJoint& AddHinge(eng::GameObject& go, float end) {
  auto& j = go.AddComponent<eng::HingeJoint>();
  j.SetAxis(Vec3(0, 0, 1));
  j.SetAnchor(Vec3(end, 0, 0));
  return j;
}
}  // namespace

Board& PlankFactory::Make(eng::Transform* parent, const Vec3& worldPosition,
                          const eng::Quat& worldRotation, float localLength, bool leftHinge,
                          bool rightHinge) const {
  eng::GameObject& go = eng::GameObject::Create("Board", parent);
  go.tag = "Board";
  go.layer = FixedLayers::BOARD;
  go.transform().SetPosition(worldPosition);
  go.transform().SetRotation(worldRotation);
  go.transform().SetLocalScale(Vec3(localLength, thickness, depth));
  auto& board = go.AddComponent<Board>();
  // Each plank keeps a copy of its factory, so a later cut can build a piece with the same colour,
  // thickness and depth.
  board.factory = *this;
  board.renderer = &AddPart(go.transform(), "Plank", Shapes::Box(Vec3(1.0f)), color);
  go.AddComponent<eng::BoxCollider>();
  auto& rb = go.AddComponent<eng::Rigidbody>();
  // Mass follows the local length: a plank 4 long gets 6.0.
  rb.SetMass(MASS_PER_METRE * localLength);
  rb.SetAngularDrag(0.3f);
  rb.SetConstraints(eng::RigidbodyConstraints::FREEZE_POSITION_Z |
                    eng::RigidbodyConstraints::FREEZE_ROTATION_X |
                    eng::RigidbodyConstraints::FREEZE_ROTATION_Y);
  if (leftHinge) board.LeftJoint = &AddHinge(go, -0.5f);
  if (rightHinge) board.RightJoint = &AddHinge(go, 0.5f);
  return board;
}

void Board::Start() {
  trans = &transform();
  SetTransformParams();
  // Needs the cache filled first, because the length test reads lossyScale.
  MoveOutOfPlayIfShort();
  HasStarted = true;
}

void Board::SetTransformParams() {
  eng::Transform& t = transform();
  position = t.position();
  lossyScale = t.lossyScale();
  _localScale = t.localScale();
  rotation = t.rotation();
  rightVec = t.right();
  // The ends lie half a world length either side of the centre: centre x = 1 and length 4 along +x
  // give -1 and 3.
  leftEndPos = position - rightVec * lossyScale.x * 0.5f;
  rightEndPos = position + rightVec * lossyScale.x * 0.5f;
}

void Board::MoveOutOfPlayIfShort() {
  // The limit is inclusive: at the default 0.25, a plank of exactly that world length goes out of
  // play.
  if (lossyScale.x <= scaleLimit) gameObject().layer = FixedLayers::OUT_OF_PLAY;
}

bool Board::IsCuttable(float r) const {
  // Both bounds are strict. On a plank 4 long, a cut must fall between 0.12 and 3.88 from the left
  // end.
  return HasStarted && !IsScrap() && gameObject().layer != FixedLayers::OUT_OF_PLAY &&
         r > EDGE_RATE && r < 1.0f - EDGE_RATE;
}

std::pair<Board*, Board*> Board::Cut(const Vec3& /*cutPos*/, float r) {
  HapticActiveManager::Impact();
  const float s = _localScale.x;
  const float worldLength = lossyScale.x;
  // Lengths along rightVec are world lengths; the local scale only sets the pieces' size.
  const float a = (1.0f - r) * worldLength;
  eng::Transform* parent = transform().parent();
  // Each piece is centred between its outer end and the cut. For length 4 centred on 0 and r =
  // 0.25, a is 3, so the right piece centres on 0.5 and spans -1 to 2, while the left centres on
  // -1.5 and spans -2 to -1.
  const Vec3 rightPos = rightEndPos - rightVec * (a * 0.5f);
  const Vec3 leftPos = leftEndPos + rightVec * (worldLength * r * 0.5f);
  const Vec3 velocity = [this] {
    auto* rb = gameObject().GetComponent<eng::Rigidbody>();
    return rb ? rb->velocity() : Vec3(0.0f);
  }();

  // The piece gets a right hinge only if this plank had one, and none at the cut.
  Board& piece = factory.Make(parent, rightPos, rotation, (1.0f - r) * s, false,
                              static_cast<bool>(RightJoint));
  piece.gameObject().layer = gameObject().layer;
  // Takes thickness and depth from this plank's real scale, which may differ from the factory's.
  piece.transform().SetLocalScale(Vec3((1.0f - r) * s, _localScale.y, _localScale.z));
  // The piece starts with the plank's velocity, so a cut in mid-fall does not stop it.
  if (auto* rb = piece.gameObject().GetComponent<eng::Rigidbody>()) rb->SetVelocity(velocity);

  transform().SetPosition(leftPos);
  transform().SetLocalScale(Vec3(s * r, _localScale.y, _localScale.z));
  // Mass is shared by length: 6.0 cut at 0.25 leaves 1.5 here, and Make gives the other piece 4.5.
  if (auto* rb = gameObject().GetComponent<eng::Rigidbody>()) rb->SetMass(rb->mass() * r);
  // The old ends and scale have all been used by now; from here the cache describes the left
  // piece.
  SetTransformParams();

  if (RightJoint) {
    // Off at once: a hinge left for the end of the frame would hold the shortened plank by
    // its new right end through this frame's physics steps.
    RightJoint->SetEnabled(false);
    eng::Destroy(*RightJoint);
    RightJoint = {};
  }
  if (LeftJoint) LeftJoint->SetAnchor(LeftJoint->anchor());
  if (piece.RightJoint) piece.RightJoint->SetAnchor(piece.RightJoint->anchor());
  // Tests this plank only. The new piece tests itself in Start, and IsCuttable refuses it until
  // then.
  MoveOutOfPlayIfShort();
  return {this, &piece};
}

}  // namespace mischief::cuttheboard
