/*
 * Looks ahead each frame and fires when the first thing seen is a living target. A shot sets
 * isCoolTime, which blocks further looks until the timer clears it.
 */
#include "game/minigames/cuttheboard/Cannon.h"

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/cuttheboard/Bullet.h"
#include "game/minigames/cuttheboard/Sight.h"
#include "game/toolkit/FixedLayers.h"

namespace mischief::cuttheboard {

void Cannon::Update() {
  if (!chasingTirrger || isCoolTime || _isDead) return;
  if (sightWait_ > 0) {
    --sightWait_;
    return;
  }
  const uint32_t mask = SightMask({FixedLayers::PLAYER, FixedLayers::ANIMAL, FixedLayers::AGENT});
  const int seen =
      FirstSeenLayer(transform().position() + _enemyRayOffset, transform().forward(), mask);
  if (IsOneOf(seen, {FixedLayers::PLAYER, FixedLayers::AGENT, FixedLayers::ANIMAL})) Fire();
}

void Cannon::Fire() {
  // The wait starts before the template is tested, so a cannon without one still looks only once
  // per cool time.
  isCoolTime = true;
  Invoke(_coolTime, [this] { EndCoolTime(); });
  if (!_bulletPref) return;
  eng::GameObject& shot = _bulletPref.Instantiate(
      transform().position() + _enemyRayOffset + transform().forward() * 0.5f,
      transform().rotation(), transform().parent());
  if (auto* b = shot.GetComponent<Bullet>()) {
    b->speed = speed;
    // Naming the shooter before SetActive(true) lets the shot leave the cannon without hitting it.
    b->_shooter.push_back(&gameObject());
  }
  shot.SetActive(true);
  ++shots;
  eng::Audio::Shared().Play("boom", 0.5f);
}

}  // namespace mischief::cuttheboard
