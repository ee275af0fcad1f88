#include "game/minigames/match3d/Match3DAutoplay.h"

#include <cmath>
#include <iterator>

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

// Where a finger would press to take an object, and what it would take there (the object the
// camera's ray meets first). Its centre first, then points round it: an object half behind
// another or the rim is taken by the part that shows. With no part showing, the centre and
// whatever covers it.
struct Sight {
  eng::Vec2 at{0.0f};
  Match3DObject* top = nullptr;
};

Sight Look(const eng::Camera& cam, const Match3DObject& object) {
  static constexpr float R = 0.1f;
  static constexpr eng::Vec3 AROUND[] = {{0, 0, 0},  {0, R, 0}, {R, 0, 0},  {-R, 0, 0},
                                         {0, 0, -R}, {0, 0, R}, {R, 0, -R}, {-R, 0, -R}};
  const eng::Vec3 centre = object.transform().position();
  Sight first;
  for (size_t i = 0; i < std::size(AROUND); ++i) {
    Sight s;
    s.at = ScreenOf(cam, centre + AROUND[i]);
    eng::RaycastHit hit;
    if (eng::Physics::Raycast(cam.ScreenPointToRay(s.at), hit))
      if (eng::GameObject* go = hit.gameObject()) s.top = go->GetComponent<Match3DObject>();
    if (s.top == &object) return s;
    if (i == 0) first = s;
  }
  return first;
}
}  // namespace

void Match3DAutoplay::DragTo(const eng::Camera& cam, eng::Vec2 from, eng::Vec3 to) {
  const Match3DGameManager* g = Match3DGameManager::GetInstance();
  // The drop point on the dragger's plane above the goal.
  to.y = g->dragger->planePoint.y;
  gestures_.Drag(from, ScreenOf(cam, to), MOVE_FRAMES);
  gestures_.Wait(SETTLE_FRAMES);
}

void Match3DAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  Match3DGameManager* g = Match3DGameManager::GetInstance();
  if (!g || !g->IsPlaying()) {
    gestures_.Cancel(finger);
    return;
  }
  if (gestures_.Step(finger)) return;
  const Match3DObjectChecker* checker = g->objectsChecker.Get();
  const eng::Camera* cam = g->_camera.Get();
  if (!checker || !checker->left || !checker->right || !cam || !g->dragger || g->dragger->IsLock())
    return;

  // What goes next: the left object's twin, or any object whose twin is on the table too.
  const Match3DObject* want = nullptr;
  Sight sight;
  eng::Vec3 slot;
  if (Draggable* d = checker->left->ConnectedDraggable()) {
    if (checker->right->ConnectedDraggable()) return;  // being checked
    const Match3DObject* placed = d->gameObject().GetComponent<Match3DObject>();
    want = placed ? g->PartnerOf(*placed) : nullptr;
    if (want) sight = Look(*cam, *want);
    slot = checker->right->transform().position();
  } else {
    for (const auto& [a, b] : g->pairs) {
      if (!Takeable(a.Get()) || !Takeable(b.Get())) continue;
      sight = Look(*cam, *a);
      if (sight.top == a.Get()) {
        want = a.Get();
        break;
      }
    }
    slot = checker->left->transform().position();
  }
  if (!want || !Takeable(want)) return;  // still falling or settling: look again next frame

  if (sight.top == want) {
    DragTo(*cam, sight.at, slot);
    return;
  }
  if (!Takeable(sight.top)) return;
  // Uncover it: the one on top goes to a spot along the back of the table.
  const float x = TABLE_MIN_X + 0.4f + 0.5f * static_cast<float>(aside_++ % 6);
  DragTo(*cam, sight.at, eng::Vec3(x, 0.0f, TABLE_MAX_Z - 0.4f));
}

}  // namespace mischief::match3d
