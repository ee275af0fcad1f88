/*
 * Turns dragging into spraying: a drag starts the particles, letting go stops them, and the height
 * in each frame sets the tilt. Hits gather through the particle system's callback until Update
 * hands them to onHits.
 */
#include "game/minigames/washing/Hose.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace mischief::washing {

void Hose::Awake() {
  Draggable::Awake();
  // The rest pose that the tilt is measured from.
  originalY = transform().position().y;
  originalAngle = transform().eulerAngles().x;
}

void Hose::Start() {
  if (!part) part = gameObject().GetComponentInChildren<eng::ParticleSystem>(true);
  if (eng::ParticleSystem* p = part.Get()) {
    p->playOnAwake = false;
    p->Stop(eng::StopBehavior::StopEmittingAndClear);
    p->onCollision = [this](const eng::ParticleHit& hit) { collisionEvents.push_back(hit); };
  }
  OnDragged.AddListener(
      [this] {
        if (part) part->Play();
        eng::Audio::Shared().Play("whoosh", 0.4f);
      },
      LifeToken());
  Released.AddListener([this] { TurnOff(); }, LifeToken());
}

void Hose::TurnOff() {
  if (part) part->Stop();
}

void Hose::Update() {
  // Lifted 0.2 above its start, the nozzle turns by -50 * 0.2 = -10 degrees from its rest angle.
  angle = originalAngle + TILT * std::max(transform().position().y - originalY, TILT_LIMIT);
  transform().SetEulerAngles(eng::Vec3(angle, 0.0f, 0.0f));
  // The hits of the last simulation step, one batch a frame.
  if (collisionEvents.empty()) return;
  // Swapped out before the call, so hits that arrive during it wait for the next batch.
  std::vector<eng::ParticleHit> hits;
  hits.swap(collisionEvents);
  if (onHits) onHits(hits);
}

void Hose::Appear(float duration, std::function<void()> callback) {
  gameObject().SetActive(true);
  transform().SetPosition(HIDDEN_AT);
  eng::Tweens::Move(transform(), SHOWN_AT, duration).OnComplete(std::move(callback));
}

void Hose::Disppear(float duration, std::function<void()> callback) {
  TurnOff();
  // The hose may be destroyed during the slide; the callback runs even so.
  eng::Ref<Hose> self(this);
  eng::Tweens::Move(transform(), HIDDEN_AT, duration).OnComplete([self, callback] {
    if (self) self->gameObject().SetActive(false);
    if (callback) callback();
  });
}

}  // namespace mischief::washing
