#include "game/minigames/lineway/LineWayPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/lineway/Enemy.h"
#include "game/minigames/lineway/LineWayAnimations.h"

namespace mischief::lineway {

namespace S = LineWayStates;

void Player::Start() {
  StillPose();
}

void Player::StillPose() {
  if (!_animator) return;
  _animator->Play(S::SNEAKING, 0.0f);
  _animator->speed = 0.0f;
}

void Player::Run() {
  EndHomeWalk();
  if (!_animator) return;
  _animator->Play(S::SNEAKING, 0.0f);
  _animator->speed = 1.0f;
}

void Player::Dance() {
  if (!_animator) return;
  _animator->Play(S::DANCE);
  _animator->speed = 1.0f;
}

void Player::Reset(const eng::Vec3& startPos) {
  StillPose();
  EndHomeWalk();
  home_ = startPos;
  goingHome_ = true;
  homeRoutine_ = StartCoroutine(HomeWalk(startPos));
}

eng::Coroutine Player::HomeWalk(eng::Vec3 to) {
  co_await eng::NextFrame();
  homeTween_ = eng::Tweens::Move(transform(), to, RESET_SECONDS).SetLink(*this);
  co_await eng::NextFrame();
  co_await eng::Wait(RESET_SECONDS);
  goingHome_ = false;
}

// A walk that starts while the character is still on its way home would fight the tween for
// the position; the walk wins, from the start where the tween was going.
void Player::EndHomeWalk() {
  if (!goingHome_) return;
  goingHome_ = false;
  StopCoroutine(homeRoutine_);
  homeTween_.Kill();
  transform().SetPosition(home_);
}

eng::CoroutineId Player::Follow(std::vector<eng::Vec3> points, std::function<void()> done) {
  StopFollow(walk_);
  walking_ = true;
  const eng::CoroutineId id = StartCoroutine(Walk(std::move(points), std::move(done)));
  // An empty path has ended already, inside StartCoroutine.
  if (walking_) walk_ = id;
  return id;
}

void Player::StopFollow(eng::CoroutineId id) {
  if (!id || !(id == walk_)) return;
  StopCoroutine(id);
  walk_ = {};
  walking_ = false;
}

eng::Coroutine Player::Walk(std::vector<eng::Vec3> points, std::function<void()> done) {
  for (const eng::Vec3& p : points) {
    eng::Transform& t = transform();
    const eng::Vec3 at(p.x, t.position().y, p.z);
    if (glm::length(at - t.position()) > 1e-5f) t.LookAt(at);
    t.SetPosition(at);
    co_await eng::Wait(STEP_WAIT);
  }
  walking_ = false;
  walk_ = {};
  StillPose();  // at the end of the path it stops, rather than sneak on the spot
  if (done) done();
}

// Only a character on its way is caught: one walking home after a restart passes guards by.
void Player::OnTriggerEnter(eng::Collider& other) {
  if (!walking_ || !other.gameObject().GetComponentInParent<Enemy>()) return;
  if (_animator) {
    _animator->Play(S::MISERABLE);
    _animator->speed = 1.0f;
  }
  eng::Audio::Shared().Play("slap", 0.8f);
  OnCollision.OnNext();
}

}  // namespace mischief::lineway
