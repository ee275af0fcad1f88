#include "game/minigames/exitfromroom/ExitFromRoomAutoplay.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/minigames/exitfromroom/ElectricalSwitch.h"
#include "game/minigames/exitfromroom/ExitFromRoomGameManager.h"
#include "game/minigames/exitfromroom/ExitFromRoomTemplate.h"
#include "game/minigames/exitfromroom/LockedDoor.h"
#include "game/minigames/exitfromroom/Pitfall.h"
#include "game/minigames/exitfromroom/Pusher.h"

namespace mischief::exitfromroom {

namespace {
using eng::Vec2;
using eng::Vec3;

constexpr float BODY_MARGIN = 0.085f;  // the head's half width and a little
constexpr float REACHED = 0.09f;
constexpr float LOOK_AHEAD = 0.3f;
constexpr float SPEED = 0.8f;  // the head's top speed
constexpr float HORIZON = 5.5f;
constexpr int SETTLE_FRAMES = 12;
constexpr float CLOSE_RANGE = 0.4f;
constexpr float SLOW_PACE = 0.7f;
constexpr float EXPOSURE_CELL = 0.1f;
constexpr float EXPOSURE_WEIGHT = 12.0f;
constexpr int EXPOSURE_FRAMES = 240;
constexpr float PIT_LOOKAHEAD = 1.5f;
constexpr int STUCK_FRAMES = 30;
constexpr float TIME_STEP = 0.1f;
constexpr float SIGHT_MARGIN = 0.12f;       // beyond the sight's range
constexpr float SIGHT_ANGLE_MARGIN = 8.0f;  // degrees beyond the outermost ray
constexpr float SPACING = 0.18f;            // between animals of the line

Vec2 Flat(const Vec3& v) {
  return {v.x, v.z};
}

// Positions along a polyline at arc length s (clamped to its ends).
Vec2 Along(const std::vector<Vec2>& line, float s) {
  if (line.empty()) return Vec2(0);
  if (s <= 0) return line.front();
  for (size_t i = 1; i < line.size(); ++i) {
    const float seg = glm::length(line[i] - line[i - 1]);
    if (s <= seg && seg > 0) return line[i - 1] + (line[i] - line[i - 1]) * (s / seg);
    s -= seg;
  }
  return line.back();
}
}  // namespace

void ExitFromRoomAutoplay::Reset(const ExitFromRoomGameManager& game, const RoomLayout& room) {
  game_ = const_cast<ExitFromRoomGameManager*>(&game);
  room_ = &room;
  waypoint_ = 0;
  frame_ = 0;
  path_.clear();
  exposure_.clear();
  pressed_ = false;
  // The grid covers the room and the exit beyond its walls.
  const float hw = room.size.width / 2 + 0.6f, hd = room.size.depth / 2 + 0.6f;
  base_ = Grid{};
  base_.cell = CELL;
  base_.x0 = -hw;
  base_.z0 = -hd;
  base_.nx = static_cast<int>(2 * hw / CELL);
  base_.nz = static_cast<int>(2 * hd / CELL);
  base_.blocked.assign(size_t(base_.nx * base_.nz), 0);
  // Outside the room is solid, but for the exit.
  for (int k = 0; k < base_.nz; ++k)
    for (int i = 0; i < base_.nx; ++i) {
      const Vec2 c = base_.Centre(i, k);
      const bool inside = std::abs(c.x) < room.size.width / 2 - BODY_MARGIN &&
                          std::abs(c.y) < room.size.depth / 2 - BODY_MARGIN;
      if (!inside && !room.exit.Contains(c, 0.02f)) base_.blocked[size_t(base_.Index(i, k))] = 1;
    }
  for (const FloorRect& w : room.walls) base_.Mark(w, BODY_MARGIN);
}

namespace {
template <class T>
void FindAll(eng::World& world, std::vector<eng::Ref<T>>& out) {
  out.clear();
  for (T* t : world.FindObjectsOfType<T>(/*includeInactive=*/true)) out.emplace_back(t);
}

// The pieces as a fresh search would give them: alive and active.
template <class T>
std::vector<T*> Active(const std::vector<eng::Ref<T>>& refs) {
  std::vector<T*> out;
  for (const eng::Ref<T>& r : refs)
    if (T* t = r.Get(); t && t->gameObject().activeInHierarchy()) out.push_back(t);
  return out;
}
}  // namespace

void ExitFromRoomAutoplay::FindPieces(eng::World& world) {
  FindAll(world, doors_);
  FindAll(world, pitfalls_);
  FindAll(world, currents_);
  FindAll(world, switches_);
  FindAll(world, pushers_);
}

ExitFromRoomAutoplay::Grid ExitFromRoomAutoplay::LiveGrid() const {
  Grid g = base_;
  for (LockedDoor* d : Active(doors_)) {
    if (d->IsOpen) continue;
    // With its key in hand the bot walks into the door, which opens it.
    if (d->_key && d->_key->taken) continue;
    if (d->_col) {
      const Vec3 p = d->transform().position();
      for (const DoorDef& s : room_->doors)
        if (std::abs(s.at.x - p.x) < 1e-3f && std::abs(s.at.z - p.z) < 1e-3f)
          g.Mark(s.at, BODY_MARGIN);
    }
  }
  for (Pitfall* p : Active(pitfalls_)) {
    if (p->Angle() < 1.0f && !SwitchSoonPressed(p->_switch.Get())) continue;
    const Vec3 c = p->transform().position();
    for (const PitfallDef& s : room_->pitfalls)
      if (std::abs(s.at.x - c.x) < 1e-3f && std::abs(s.at.z - c.z) < 1e-3f)
        g.Mark(s.at, BODY_MARGIN);
  }
  for (Electrical* e : Active(currents_)) {
    if (!e->bElectOn) continue;
    const Vec3 c = e->transform().position();
    for (const CurrentDef& s : room_->currents)
      if (std::abs(s.at.x - c.x) < 1e-3f && std::abs(s.at.z - c.z) < 1e-3f)
        g.Mark(s.at, BODY_MARGIN + 0.05f);
  }
  // A switch of a live current is there to be stepped on; once the current is off, stepping
  // on it again would switch it back on.
  for (ElectricalSwitch* s : Active(switches_)) {
    if (!s->electrical || s->electrical->bElectOn || s->bDown) continue;
    const Vec2 c = Flat(s->transform().position());
    g.Mark({c.x, c.y, 0.2f, 0.2f}, BODY_MARGIN);
  }
  for (Pusher* p : Active(pushers_)) {
    if (!p->_pushBar) continue;
    const Vec2 a = Flat(p->transform().position());
    const Vec2 b = a + Flat(p->transform().forward()) * p->_pushBar->localScale().z;
    g.MarkSegment(a, b, BODY_MARGIN + 0.035f);
  }
  return g;
}

// How much of the forecast a spot spends in some hunter's sight (0..1), on a coarse grid.
void ExitFromRoomAutoplay::MapExposure() {
  const float hw = room_->size.width / 2, hd = room_->size.depth / 2;
  exposureNx_ = static_cast<int>(std::ceil(room_->size.width / EXPOSURE_CELL));
  exposureNz_ = static_cast<int>(std::ceil(room_->size.depth / EXPOSURE_CELL));
  exposure_.assign(size_t(exposureNx_ * exposureNz_), 0.0f);
  if (poses_.empty()) return;
  const size_t samples = poses_[0].poses.size();
  int used = 0;
  for (size_t n = 0; n < samples; n += 2, ++used)
    for (int k = 0; k < exposureNz_; ++k)
      for (int i = 0; i < exposureNx_; ++i) {
        const Vec2 p(-hw + (i + 0.5f) * EXPOSURE_CELL, -hd + (k + 0.5f) * EXPOSURE_CELL);
        if (SeenPoint(n, p)) exposure_[size_t(k * exposureNx_ + i)] += 1.0f;
      }
  for (float& e : exposure_) e /= static_cast<float>(std::max(used, 1));
}

float ExitFromRoomAutoplay::Exposure(Vec2 p) const {
  if (exposure_.empty()) return 0.0f;
  const int i = static_cast<int>((p.x + room_->size.width / 2) / EXPOSURE_CELL);
  const int k = static_cast<int>((p.y + room_->size.depth / 2) / EXPOSURE_CELL);
  if (i < 0 || k < 0 || i >= exposureNx_ || k >= exposureNz_) return 0.0f;
  return exposure_[size_t(k * exposureNx_ + i)];
}

// Whether a hunter sees the point at forecast step n (with the bot's safety margins).
bool ExitFromRoomAutoplay::SeenPoint(size_t n, Vec2 p) const {
  for (const HunterForecast& f : poses_) {
    Hunter* h = f.hunter.Get();
    if (!h || n >= f.poses.size()) continue;
    const PatrolState& ps = f.poses[n];
    const Vec2 eye = Flat(ps.position);
    const Vec3 f3 = ps.rotation * Vec3(0, 0, 1);
    const Vec2 fwd = glm::normalize(Vec2(f3.x, f3.z) + Vec2(1e-6f, 0));
    const Vec2 d = p - eye;
    const float dist = glm::length(d);
    if (dist > h->_sightDistance + SIGHT_MARGIN) continue;
    int lo = 0, hi = 0;
    Hunter::CatchBand(h->_sightAngle, lo, hi);
    if (dist > 0.05f) {
      const float angle = glm::degrees(std::acos(std::clamp(glm::dot(d / dist, fwd), -1.0f, 1.0f)));
      const float spread = glm::degrees(std::atan(0.1f / dist));
      // Right by a hunter only what is behind it is out of sight: a turn finds the rest.
      const bool close = dist < CLOSE_RANGE && angle < 100.0f;
      if (!close && angle > static_cast<float>(std::max(-lo, hi)) + SIGHT_ANGLE_MARGIN + spread)
        continue;
    }
    if (!Hidden(eye, p, dist)) return true;
  }
  return false;
}

// The switch is down, or a hunter's patrol brings it onto the switch within the next moments
// (a trapdoor would then open under the line).
bool ExitFromRoomAutoplay::SwitchSoonPressed(const Switcher* s) const {
  if (!s) return false;
  if (s->bDown) return true;
  const Vec2 at = Flat(s->transform().position());
  for (const HunterForecast& f : poses_)
    for (size_t n = 0; n < f.poses.size() && n * TIME_STEP <= PIT_LOOKAHEAD; ++n)
      if (glm::length(Flat(f.poses[n].position) - at) < 0.2f) return true;
  return false;
}

// The shortest way on the grid, dearer through the hunters' sight. A start inside a blocked
// margin (the head brushing a wall) may leave it within a few cells; the path runs from the
// start to the target.
std::vector<Vec2> ExitFromRoomAutoplay::Plan(const Grid& g, Vec2 from, Vec2 to) const {
  int si, sk;
  g.CellOf(from, si, sk);
  if (!g.Inside(si, sk)) return {};
  GridSearch how;
  how.weight = [this](Vec2 p) { return 1.0f + EXPOSURE_WEIGHT * Exposure(p); };
  how.startEscape = 3;
  const std::vector<Vec2> path = FindGridPath(g, from, to, how);
  if (path.empty()) return path;
  const bool startBlocked = g.Blocked(si, sk);
  // Pull the string: straight runs where the grid is clear, so the head's speed along the
  // path is its real speed; but not through more sight than the planned cells went.
  return PullPath(g, path, [&](size_t i, size_t k) {
    if (!g.Clear(path[i], path[k]) || (i == 0 && startBlocked)) return false;
    float worst = 0.0f;
    for (size_t q = i; q <= k; ++q) worst = std::max(worst, Exposure(path[q]));
    const float len = glm::length(path[k] - path[i]);
    for (float t = 0; t <= len; t += CELL)
      if (Exposure(path[i] + (path[k] - path[i]) * (t / std::max(len, 1e-4f))) > worst + 0.02f)
        return false;
    return true;
  });
}

void ExitFromRoomAutoplay::PredictHunters() {
  poses_.clear();
  ExitFromRoomGameManager* game = game_.Get();
  if (!game) return;
  const int samples = static_cast<int>(HORIZON / TIME_STEP) + 1;
  for (auto& h : game->_hunters) {
    if (!h || !h->IsWatching()) continue;
    HunterForecast f;
    f.hunter = h;
    PatrolState ps = h->Patrol();
    for (int n = 0; n < samples; ++n) {
      if (n > 0) ps = h->Predict(ps, TIME_STEP);
      f.poses.push_back(ps);
    }
    poses_.push_back(std::move(f));
  }
}

void ExitFromRoomAutoplay::BuildLine(const std::vector<Vec2>& path) {
  memo_.assign(64 * 64, 0);
  line_.clear();
  headAt_ = 0;
  ExitFromRoomGameManager* game = game_.Get();
  PlayerController* player = game ? game->_player.Get() : nullptr;
  if (!player) return;
  // The line as a polyline from its tail to the head, then on along the path.
  const auto& q = player->AnimalQueue();
  for (auto it = q.rbegin(); it != q.rend(); ++it)
    if (*it) line_.push_back(Flat((*it)->transform().position()));
  if (line_.empty()) return;
  for (size_t i = 1; i < line_.size(); ++i) headAt_ += glm::length(line_[i] - line_[i - 1]);
  lineLength_ = std::max(headAt_, SPACING * static_cast<float>(line_.size() - 1));
  pathEnd_ = headAt_;
  for (size_t i = 1; i < path.size(); ++i) {
    pathEnd_ += glm::length(path[i] - line_.back());
    line_.push_back(path[i]);
  }
}

// Whether, forecast step n from now, a hunter would see the line whose head has gone `k`
// steps along the path.
bool ExitFromRoomAutoplay::Danger(size_t n, size_t k) const {
  if (line_.empty()) return false;
  const size_t key = n * 64 + k;
  if (key < memo_.size() && memo_[key] != 0) return memo_[key] == 2;
  const bool seen = Sees(n, k);
  if (key < memo_.size()) memo_[key] = seen ? 2 : 1;
  return seen;
}

bool ExitFromRoomAutoplay::Sees(size_t n, size_t k) const {
  if (line_.empty()) return false;
  const float s = headAt_ + SPEED * TIME_STEP * static_cast<float>(k);
  // A head in the exit has won: nothing is seen after that.
  if (toExit_ && s >= pathEnd_ - 0.1f) return false;
  for (float back = 0; back <= lineLength_ + 1e-4f; back += SPACING * 0.5f)
    if (SeenPoint(n, Along(line_, s - back))) return true;
  return false;
}

// Plans of the form "go on for m steps, then stand": the first forecast step at which plan m
// is seen (or the horizon's end when never).
// The head may go slower than its top speed (turns, walls): a plan must hold at either pace.
size_t ExitFromRoomAutoplay::SeenAt(size_t m) const {
  const size_t steps = poses_.empty() ? 0 : poses_[0].poses.size();
  for (size_t n = 0; n < steps; ++n) {
    if (Danger(n, std::min(n, m))) return n;
    const size_t slow = static_cast<size_t>(static_cast<float>(n) * SLOW_PACE);
    if (Danger(n, std::min(slow, m))) return n;
  }
  return steps;
}

// Walls, doors, bars and blocked pits between the eye and the point hide it.
bool ExitFromRoomAutoplay::Hidden(Vec2 eye, Vec2 p, float dist) const {
  if (dist <= 0.05f) return false;
  const Vec3 from(eye.x, Hunter::EYE_HEIGHT, eye.y);
  const Vec3 to(p.x, Hunter::EYE_HEIGHT, p.y);
  for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(
           eng::Ray{from, (to - from) / dist}, dist - 0.06f, eng::Physics::DEFAULT_RAYCAST_LAYERS,
           eng::QueryTriggerInteraction::Ignore)) {
    eng::GameObject* go = hit.rigidbody() ? &hit.rigidbody()->gameObject() : hit.gameObject();
    if (go && !go->GetComponent<Animal>()) return true;
  }
  return false;
}

void ExitFromRoomAutoplay::Release(AutoplayFinger& finger) {
  if (finger.IsDown()) finger.Up(anchor_);
  pressed_ = false;
}

void ExitFromRoomAutoplay::Step(eng::World& world, AutoplayFinger& finger) {
  ExitFromRoomGameManager* game = ExitFromRoomGameManager::GetInstance();
  const RoomLayout* room = game ? LayoutOf(game->gameObject()) : nullptr;
  if (!game || !room) return;
  if (game_.Get() != game) {
    Reset(*game, *room);
    FindPieces(world);
    if (finger.IsDown()) finger.Up(anchor_);
  }
  PlayerController* player = game->_player.Get();
  Animal* head = player ? player->Head() : nullptr;
  if (game->Finished() || !head || player->IsLocking) {
    Release(finger);
    return;
  }
  ++frame_;
  // The screen that covered the level may still take the first touches as it goes.
  if (frame_ < SETTLE_FRAMES) return;
  anchor_ = Vec2(eng::Screen::Width() * 0.5f, eng::Screen::Height() * 0.45f);
  const Vec2 at = Flat(head->transform().position());
  while (waypoint_ < room_->route.size() && glm::length(room_->route[waypoint_] - at) < REACHED)
    ++waypoint_;
  Vec2 target = waypoint_ < room_->route.size() ? room_->route[waypoint_]
                                                : Vec2(room_->exit.x, room_->exit.z);
  if (lose_ && !room_->hunters.empty()) {
    // A little in front of where the first hunter stands and looks.
    const HunterDef& h = room_->hunters[0];
    const float yaw = glm::radians(h.yaw);
    target = h.at + Vec2(std::sin(yaw), std::cos(yaw)) * std::min(0.4f, h.sightDistance * 0.5f);
  }
  toExit_ = waypoint_ >= room_->route.size();
  PredictHunters();
  if (exposure_.empty() || frame_ % EXPOSURE_FRAMES == 0) MapExposure();
  if (path_.empty() || frame_ % 3 == 0) path_ = Plan(LiveGrid(), at, target);
  if (path_.size() < 2) {
    Release(finger);
    return;
  }
  // Cut the path to what lies ahead of the head.
  size_t nearest = 0;
  for (size_t i = 0; i < path_.size(); ++i)
    if (glm::length(path_[i] - at) < glm::length(path_[nearest] - at)) nearest = i;
  std::vector<Vec2> ahead{at};
  ahead.insert(ahead.end(), path_.begin() + static_cast<long>(nearest) + 1, path_.end());
  if (ahead.size() < 2) ahead.push_back(target);

  // Go on when some plan that goes on now (for a while, then stands) is never seen within
  // the forecast, or, when every plan is seen, when going on is seen latest.
  BuildLine(ahead);
  if (!poses_.empty() && !lose_) {
    const size_t steps = poses_[0].poses.size();
    size_t moveAt = 0;
    for (size_t m = steps; m >= 1 && moveAt < steps; --m) moveAt = std::max(moveAt, SeenAt(m));
    if (moveAt < steps && SeenAt(0) > moveAt) {
      Release(finger);
      return;
    }
  }
  // Steer for the point a little way along the path.
  // Close to a wall (inside its margin) aim only a little way ahead, or the head would cut
  // the corner into it.
  Vec2 aim = Along(ahead, LOOK_AHEAD);
  {
    const Grid g = LiveGrid();
    int i, k;
    g.CellOf(at, i, k);
    if (g.Blocked(i, k) || !g.Clear(Along(ahead, 0.06f), aim)) aim = Along(ahead, 0.1f);
  }
  Vec2 dir = aim - at;
  if (glm::length(dir) < 1e-4f) dir = target - at;
  if (glm::length(dir) < 1e-4f) return;
  dir = glm::normalize(dir);
  if (!pressed_ || !finger.IsDown()) {
    finger.Down(anchor_);
    pressed_ = true;
    return;
  }
  finger.Move(anchor_ + Vec2(dir.x, -dir.y) * 100.0f);
  // A press that some other screen took steers nothing: let go and press again.
  if (glm::length(at - lastAt_) > 0.002f) {
    lastAt_ = at;
    stillFrames_ = 0;
  } else if (++stillFrames_ > STUCK_FRAMES) {
    stillFrames_ = 0;
    Release(finger);
  }
}

}  // namespace mischief::exitfromroom
