/*
 * Moves the blade through one stack at a time and turns each bill it reaches into two pieces.
 * InitCutter brings the blade above a stack and sets Prepare, the first held frame switches to
 * Playing, and reaching the target sets Transition and calls back, after which the owner may start
 * the next stack. The owner must set the stack reference itself, since InitCutter takes only
 * positions. The bills and their cut flags belong to the stack; the flying pieces are tracked here
 * and removed by height or by number.
 */
#include "game/minigames/destroypaidbills/Cutter.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSlicer.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/BaseGameManager.h"
#include "game/minigames/destroypaidbills/BillLooks.h"

namespace mischief::destroypaidbills {

void Cutter::InitCutter(const eng::Vec3& start, const eng::Vec3& target, float t,
                        std::function<void()> reachTarget) {
  targetPosition = target;
  onReachTarget = std::move(reachTarget);
  CameraFollow* cam = mainCamera.Get();
  if (cam) {
    cam->isLock_axisX = false;
    cam->isLock = true;
  }
  // The tween may finish late, so the callback holds a checked reference instead of a bare this.
  eng::Ref<Cutter> self(this);
  auto arrive = [self] {
    if (!self) return;
    if (CameraFollow* c = self->mainCamera.Get()) c->InitFirstPosition();
    if (BaseGameManager* game = BaseGameManager::Instance()) game->SetGameState(GameState::Prepare);
  };
  // With no travel time the blade and camera are placed at once and Prepare is set before this
  // call returns.
  if (t <= 0.0f) {
    transform().SetPosition(start);
    if (cam) cam->transform().SetPosition(start + cam->offsetToTarget);
    arrive();
    return;
  }
  // Blade and camera travel for the same time to points offsetToTarget apart. Each tween is linked
  // to the object it moves.
  eng::Tweens::Move(transform(), start, t).SetLink(*this).OnComplete(arrive);
  if (cam) eng::Tweens::Move(cam->transform(), start + cam->offsetToTarget, t).SetLink(*cam);
}

void Cutter::OnFingerDragMove(int fingerIndex, eng::Vec2 fingerPos) {
  BaseGameManager* game = BaseGameManager::Instance();
  if (!game || game->gameState() != GameState::Playing || fingerIndex != 0) return;
  // A zero beginPos means that no drag has begun. It takes the finger's position, so the first
  // frame of a press moves the blade by nothing.
  if (glm::dot(beginPos, beginPos) < 1e-10f) beginPos = fingerPos;
  const float width = std::max(1.0f, static_cast<float>(eng::Screen::Width()));
  // The shift is a share of the screen's width, so steering feels alike at any resolution. On a
  // screen 1080 wide, a drag of 108 pixels moves the blade 0.1 * 12 = 1.2 units.
  float x = cachedPosX + (fingerPos.x - beginPos.x) / width * SIDE_GAIN;
  // For a stack based at x = 13 the blade stays between 12.5 and 22.5, half a unit past each end
  // of a bill 9 long.
  x = std::clamp(x, targetPosition.x - BAND_LEFT, targetPosition.x + BAND_RIGHT);
  cachedPosX = x;
  eng::Vec3 p = transform().position();
  p.x = x;
  transform().SetPosition(p);
  // Moving the start along makes the next call measure only the new movement, as cachedPosX
  // already holds the sum so far.
  beginPos = fingerPos;
}

void Cutter::CheckShowEffectCutting() {
  eng::ParticleSystem* fx = effect.Get();
  // Despite its name this is a countdown in seconds. Each cut sets it back to SPARK_SECONDS, so
  // quick cuts keep one effect running without restarts.
  if (isCutting > 0.0f) {
    isCutting -= world().DeltaTime();
    if (fx && !fx->IsPlaying()) fx->Play();
  } else if (fx && fx->IsPlaying()) {
    fx->Stop();
  }
}

void Cutter::Update() {
  // These two run before any early return, so sparks fade and fallen pieces are removed during
  // Transition and Win as well.
  CheckShowEffectCutting();
  DropFallenPieces();
  BaseGameManager* game = BaseGameManager::Instance();
  if (!game) return;
  const GameState state = game->gameState();
  if (state == GameState::Win || state == GameState::Transition) return;
  const eng::Input& input = world().System<eng::Input>();
  const bool held = input.GetMouseButton(0);
  // A new press starts from where the finger is now, not where the last one let go.
  if (held && !wasHeld_) beginPos = eng::Vec2(0.0f);
  wasHeld_ = held;
  if (state == GameState::Prepare && held) game->SetGameState(GameState::Playing);
  // The state is read again because the line above may just have changed it, so the press that
  // starts play also moves the blade in the same frame.
  if (game->gameState() != GameState::Playing) return;
  eng::Vec3 p = transform().position();
  cachedPosX = p.x;
  if (held) {
    OnFingerDragMove(0, input.mousePosition());
    // OnFingerDragMove has already moved the transform, but p is an older copy. Without taking the
    // new x, the SetPosition below would undo the steering.
    p.x = cachedPosX;
    p.y -= world().DeltaTime() * speed;
  }
  bool reached = false;
  if (p.y < targetPosition.y) {
    p.y = targetPosition.y;
    reached = true;
  }
  transform().SetPosition(p);
  // Cutting reads the blade's position from the transform, so it must follow SetPosition. It also
  // comes before the finish, so bills reached in the last step are still cut.
  CutReachedBills();
  if (reached) {
    // The state changes before the callback, so later frames return early and the stack is
    // reported finished once.
    game->SetGameState(GameState::Transition);
    if (onReachTarget) onReachTarget();
  }
}

// The blade's edge has reached a bill when it is at or below the bill's top; a bill is cut only
// where the blade lies across it, and only once.
void Cutter::CutReachedBills() {
  OnePapersContainer* s = stack.Get();
  if (!s) return;
  const float edge = transform().position().y;
  for (size_t i = 0; i < s->papers.size(); ++i) {
    if (s->cut[i] || !s->papers[i]) continue;
    const eng::Transform& bill = s->papers[i]->transform();
    const float top = bill.position().y + BILL_THICKNESS * bill.lossyScale().y;
    if (edge > top) break;  // bills are bottom to top: the rest are higher still
    // A miss leaves the bill unmarked, so it is tried again next frame and can still be cut once
    // the blade is steered over it.
    if (CutPaper(i)) isCutting = SPARK_SECONDS;
  }
}

bool Cutter::CutPaper(size_t i) {
  OnePapersContainer& s = *stack;
  eng::GameObject& bill = *s.papers[i];
  auto* renderer = bill.GetComponent<eng::MeshRenderer>();
  if (!renderer || !renderer->mesh) return false;
  const eng::Transform& bt = bill.transform();
  const eng::Vec3 normal = eng::Vec3(1, 0, 0);  // the blade's up: its cutting plane stands upright
  // The mesh is stored in the bill's own space, so the blade's point and normal are brought into
  // that space before slicing.
  const auto halves =
      eng::SliceMesh(*renderer->mesh, bt.InverseTransformPoint(transform().position()),
                     bt.InverseTransformDirection(normal));
  if (!halves) return false;
  s.cut[i] = true;
  bill.SetActive(false);
  ++piecesCut;
  // The bill's own material comes first and the cut face second. The order matters to the sliced
  // meshes, and both pieces use the same list.
  const auto materials = std::vector<std::shared_ptr<eng::Material>>{
      renderer->sharedMaterials().front(), crossMat ? crossMat : BillLooks::CutFace()};
  auto piece = [&](const std::shared_ptr<eng::Mesh>& mesh,
                   eng::Transform* parent) -> eng::GameObject& {
    eng::GameObject& go = eng::GameObject::Create("BillPiece", parent);
    go.transform().SetPosition(bt.position());
    go.transform().SetRotation(bt.rotation());
    // Position and rotation are copied as world values but scale as a local one, so the piece
    // containers need the same scale as the stack.
    go.transform().SetLocalScale(bt.localScale());
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterials(materials);
    return go;
  };
  // The first piece flies off the blade's side; the second stays where the bill lay.
  eng::GameObject& first = piece(halves->positive, firstPiecesPaperContainer.Get());
  auto& box = first.AddComponent<eng::BoxCollider>();
  const eng::Bounds b = halves->positive->bounds();
  box.SetCenter(b.Center());
  // Gives the box at least 0.01 along each axis, so a very thin sliver still has a collider with
  // some volume.
  box.SetSize(glm::max(b.Size(), eng::Vec3(0.01f)));
  auto& body = first.AddComponent<eng::Rigidbody>();
  body.SetMass(PIECE_MASS);
  body.AddForce(normal * PIECE_FORCE);
  flying_.emplace_back(&first);
  // The oldest piece is at the front. The 61st piece pushes it out, and the reference is checked
  // because the object may already be gone.
  if (flying_.size() > MAX_FLYING_PIECES) {
    if (flying_.front()) eng::Destroy(*flying_.front());
    flying_.erase(flying_.begin());
  }
  piece(halves->negative, secondPiecesPaperContainer.Get());
  eng::Audio::Shared().Play("click", 0.6f);
  return true;
}

void Cutter::DropFallenPieces() {
  // Drops references to pieces destroyed elsewhere too, so the list counts only those still
  // present.
  std::erase_if(flying_, [](const eng::Ref<eng::GameObject>& p) {
    if (!p) return true;
    if (p->transform().position().y > PIECE_FLOOR) return false;
    eng::Destroy(*p);
    return true;
  });
}

}  // namespace mischief::destroypaidbills
