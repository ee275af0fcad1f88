/*
 * Moves the boxes and the insect through a chain of coroutines. PutBugInBox starts Hop, Hop ends
 * by starting Shuffle, and Shuffle awaits one Swap after another before it sets bShuffleEnd.
 * SelectBox later starts SelectionMove, which ends by setting bSelectEnd; callers poll the two
 * flags. Shuffle walks shuffleData directly, so the data must be in place before the hop ends and
 * stay unchanged during the swaps.
 */
#include "game/minigames/shuffle/BoxesManager.h"

#include <cmath>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

namespace mischief::shuffle {

namespace {
constexpr float PI = 3.14159265f;
}

void BoxesManager::PutBugInBox(eng::GameObject& bug) {
  eng::GameObject* box = boxes[1].Get();
  if (!box) return;
  bug.transform().SetParent(&box->transform(), true);
  StartCoroutine(Hop(eng::Ref<eng::GameObject>(&bug)));
}

eng::Coroutine BoxesManager::Hop(eng::Ref<eng::GameObject> bug) {
  eng::GameObject* box = boxes[1].Get();
  if (bug && box) {
    eng::Transform& t = bug->transform();
    const eng::Vec3 o = t.position();
    const eng::Vec3 d = box->transform().position() - o;
    const float s0 = t.localScale().x;
    // The hop runs along z toward the box; a box behind the insect (or level with it) would
    // divide by zero or never start, so the hop takes the sign of the distance and a hop of
    // no length puts the insect straight in.
    const float length = std::abs(d.z);
    const float dir = d.z < 0.0f ? -1.0f : 1.0f;
    if (length >= MIN_HOP) {
      // Chosen so that the curve a*z*z + HOP_SLOPE*z equals d.y at z = length. For a length of 1
      // and a level box, a is -1.732 and the insect is 0.433 up at halfway.
      const float a = (d.y - length * HOP_SLOPE) / (length * length);
      float z = 0.0f;
      while (z <= length && bug) {
        const float f = z / length;
        t.SetPosition(eng::Vec3(o.x + d.x * f, o.y + a * z * z + HOP_SLOPE * z, o.z + dir * z));
        t.SetLocalScale(eng::Vec3(s0 * (1.0f - f)));
        co_await eng::NextFrame{};
        z += world().clock.DeltaTime() * HOP_SPEED;
      }
    }
    // Checked again because the insect may have gone while the hop was suspended. The loop stops
    // short of the full length, so the end position and zero size are set here.
    if (bug) {
      t.SetPosition(box->transform().position());
      t.SetLocalScale(eng::Vec3(0.0f));
    }
    eng::Audio::Shared().Play("pop", 0.6f);
  }
  co_await eng::Wait(SHUFFLE_DELAY);
  StartCoroutine(Shuffle());
}

eng::Coroutine BoxesManager::Shuffle() {
  for (const ShuffleList& s : shuffleData.shuffleLists) {
    if (s.shuffleA < 0 || s.shuffleA >= BOX_COUNT || s.shuffleB < 0 || s.shuffleB >= BOX_COUNT)
      continue;  // the loader rejects these; a stage made in code may not have been read
    eng::GameObject* p = boxes[static_cast<size_t>(s.shuffleA)].Get();
    eng::GameObject* q = boxes[static_cast<size_t>(s.shuffleB)].Get();
    // Swap divides by the time, so it must be positive; written as a negation, the test turns away
    // NaN as well.
    if (!p || !q || !(s.time > 0.0f)) continue;
    eng::Audio::Shared().Play("whoosh", 0.4f);
    // Bound first: GCC 12 frees what a co_await operand's temporaries own twice.
    eng::Coroutine swap = Swap(eng::Ref<eng::Transform>(&p->transform()),
                               eng::Ref<eng::Transform>(&q->transform()), s.time);
    co_await std::move(swap);
  }
  // Reached with an empty list or skipped entries too, so the game never waits on a shuffle with
  // nothing to do.
  bShuffleEnd = true;
}

eng::Coroutine BoxesManager::Swap(eng::Ref<eng::Transform> pRef, eng::Ref<eng::Transform> qRef,
                                  float seconds) {
  eng::Transform& p = *pRef;
  eng::Transform& q = *qRef;
  // Both goals are read before either box moves, as each is the other's starting place.
  const eng::Vec3 pGoal = q.position(), qGoal = p.position();
  const float l = p.position().x - q.position().x;
  float t = 0.0f;
  while (pRef && qRef) {
    const float dt = world().clock.DeltaTime();
    // Half a sine wave: zero at both ends and full depth midway. One box bows toward +z and the
    // other toward -z, so they pass round each other.
    const float arc = SWAP_DEPTH * std::sin(PI * t / seconds);
    eng::Vec3 pp = p.position();
    pp.x -= l * dt / seconds;
    pp.z = pGoal.z + arc;
    p.SetPosition(pp);
    eng::Vec3 qp = q.position();
    qp.x += l * dt / seconds;
    qp.z = qGoal.z - arc;
    q.SetPosition(qp);
    t += dt;
    // Landing exactly on the goals drops the error of the summed frame steps, which would
    // otherwise grow from swap to swap.
    if (t > seconds) {
      p.SetPosition(pGoal);
      q.SetPosition(qGoal);
      break;
    }
    co_await eng::NextFrame{};
  }
}

// Climbs from the object through its parents and returns the first box it reaches; a null object
// gives null.
eng::GameObject* BoxesManager::BoxOf(eng::GameObject* object) const {
  for (eng::GameObject* g = object; g;
       g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
    for (const auto& box : boxes)
      if (box.Get() == g) return g;
  return nullptr;
}

bool BoxesManager::SelectBox(eng::GameObject& box) {
  bool known = false;
  for (const auto& b : boxes) known = known || b.Get() == &box;
  if (!known) return false;
  // A later tap on another box leaves the choice alone and gets the answer for the box chosen
  // first.
  if (selectBox) return selectBox.Get() == boxes[1].Get();  // chosen already
  selectBox = eng::Ref<eng::GameObject>(&box);
  selectBoxTrans = eng::Ref<eng::Transform>(&box.transform());
  StartCoroutine(SelectionMove());
  return selectBox.Get() == boxes[1].Get();
}

eng::Coroutine BoxesManager::SelectionMove() {
  eng::Transform& sel = *selectBoxTrans;
  // The offset is covered at its full length per second, so the box reaches the centre only
  // because SELECT_SECONDS is 1. Changing that constant means scaling these steps too. Height is
  // left as it is.
  const float lx = sel.position().x - centerPosition.x;
  const float lz = sel.position().z - centerPosition.z;
  float t = 0.0f;
  while (true) {
    const float dt = world().clock.DeltaTime();
    for (const auto& b : boxes) {
      if (!b || b.Get() == selectBox.Get()) continue;
      eng::Transform& o = b->transform();
      o.SetPosition(o.position() + eng::Vec3(0.0f, 0.0f, -AWAY_SPEED * dt));
    }
    if (selectBoxTrans)
      selectBoxTrans->SetPosition(selectBoxTrans->position() + eng::Vec3(-lx * dt, 0.0f, -lz * dt));
    t += dt;
    if (t > SELECT_SECONDS) break;
    co_await eng::NextFrame{};
  }
  bSelectEnd = true;
}

void BoxesManager::LateUpdate() {
  // Upright from the end of the selection on, wherever it is carried.
  if (bSelectEnd && selectBoxTrans) selectBoxTrans->SetRotation(eng::QUAT_IDENTITY);
}

}  // namespace mischief::shuffle
