#include "game/minigames/match3d/Match3DAutoplay.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "game/minigames/match3d/Match3DGameManager.h"
#include "game/minigames/match3d/Match3DTemplate.h"

namespace mischief::match3d {

namespace {
constexpr float REST_SPEED = 0.3f;  // an object slower than this may be picked

// On the table and free to take: not merged, not in a slot, not falling fast.
bool Takeable(const Match3DObject* o) {
  if (!o || o->merged || !o->gameObject().activeInHierarchy() || !o->draggable) return false;
  if (!o->draggable->IsDraggable() || o->draggable->connectedTransform) return false;
  if (o->transform().position().y < -0.2f) return false;
  return !o->rb || o->rb->isKinematic() || glm::length(o->rb->velocity()) < REST_SPEED;
}

// The object a finger at `object`'s screen point would pick (what the ray meets first).
Match3DObject* Under(const eng::Camera& cam, const Match3DObject& object) {
  const eng::Vec3 s = cam.WorldToScreenPoint(object.transform().position());
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(cam.ScreenPointToRay(eng::Vec2(s.x, s.y)), hit)) return nullptr;
  eng::GameObject* go = hit.gameObject();
  return go ? go->GetComponent<Match3DObject>() : nullptr;
}
}  // namespace

bool Match3DAutoplay::StartDrag(AutoplayFinger& finger, const Match3DObject& object, eng::Vec3 to) {
  const Match3DGameManager* g = Match3DGameManager::GetInstance();
  const eng::Camera* cam = g ? g->_camera.Get() : nullptr;
  if (!cam || !g->dragger) return false;
  const eng::Vec3 a = cam->WorldToScreenPoint(object.transform().position());
  // The drop point on the dragger's plane above the goal.
  to.y = g->dragger->planePoint.y;
  const eng::Vec3 b = cam->WorldToScreenPoint(to);
  const eng::Vec2 from(a.x, a.y), goal(b.x, b.y);
  path_.clear();
  path_.push_back(from);  // one still frame for the grab
  for (int i = 1; i <= MOVE_FRAMES; ++i)
    path_.push_back(from + (goal - from) * (static_cast<float>(i) / MOVE_FRAMES));
  path_.push_back(goal);
  path_.push_back(goal);
  next_ = 0;
  finger.Down(from);
  return true;
}

void Match3DAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  Match3DGameManager* g = Match3DGameManager::GetInstance();
  if (!g || !g->IsPlaying()) {
    if (finger.IsDown()) finger.Up(path_.empty() ? eng::Vec2(0.0f) : path_.back());
    path_.clear();
    return;
  }
  if (!path_.empty()) {
    if (next_ < path_.size()) {
      finger.Move(path_[next_++]);
    } else {
      finger.Up(path_.back());
      path_.clear();
      wait_ = SETTLE_FRAMES;
    }
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  const Match3DObjectChecker* checker = g->objectsChecker.Get();
  const eng::Camera* cam = g->_camera.Get();
  if (!checker || !checker->left || !checker->right || !cam || !g->dragger || g->dragger->IsLock())
    return;

  // What goes next: the left object's twin, or any object whose twin is on the table too.
  const Match3DObject* want = nullptr;
  eng::Vec3 slot;
  if (Draggable* d = checker->left->ConnectedDraggable()) {
    if (checker->right->ConnectedDraggable()) return;  // being checked
    const Match3DObject* placed = d->gameObject().GetComponent<Match3DObject>();
    want = placed ? g->PartnerOf(*placed) : nullptr;
    slot = checker->right->transform().position();
  } else {
    for (const auto& [a, b] : g->pairs)
      if (Takeable(a.Get()) && Takeable(b.Get()) && Under(*cam, *a) == a.Get()) {
        want = a.Get();
        break;
      }
    slot = checker->left->transform().position();
  }
  if (!want || !Takeable(want)) return;  // still falling or settling: look again next frame

  const Match3DObject* top = Under(*cam, *want);
  if (top == want) {
    StartDrag(finger, *want, slot);
    return;
  }
  if (!Takeable(top)) return;
  // Uncover it: the one on top goes to a spot along the back of the table.
  const float x = TABLE_MIN_X + 0.4f + 0.5f * static_cast<float>(aside_++ % 6);
  StartDrag(finger, *top, eng::Vec3(x, 0.0f, TABLE_MAX_Z - 0.4f));
}

}  // namespace mischief::match3d
