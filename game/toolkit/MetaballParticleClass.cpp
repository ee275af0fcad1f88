/*
 * Runs a drop of liquid from activation to switch-off. SetActive starts the life timer and shows
 * the object; each frame Update passes the frame time and play state to Step, which caps the fall,
 * ages the drop and, while the game is playing, drives its body. Physics contacts spread colour
 * through TakeColorFrom, where isMainColor marks a drop that already has the pour colour and can
 * pass it on. UpdateColor instead tints by the height fallen below firstPos, which Step records.
 */
#include "game/toolkit/MetaballParticleClass.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/toolkit/CheckCameraPostion.h"
#include "game/toolkit/RunningGame.h"

namespace mischief {

// References that are already set are kept; only empty ones are looked up. The trail takes the
// sprite's colour so the two match from the start.
void MetaballParticleClass::Awake() {
  if (!rb) rb = gameObject().GetComponent<eng::Rigidbody2D>();
  if (!tr) tr = gameObject().GetComponentInChildren<eng::TrailRenderer>(true);
  if (!sprite) sprite = gameObject().GetComponentInChildren<eng::SpriteRenderer>(true);
  if (tr && sprite) tr->startColor = tr->endColor = sprite->color;
}

eng::GameObject& MetaballParticleClass::Visible() {
  eng::GameObject* m = MObject.Get();
  return m ? *m : gameObject();
}

// The age restarts only on activation. Clearing the trail keeps a reused drop from drawing a
// streak from its previous place.
void MetaballParticleClass::SetActive(bool active) {
  _active = active;
  if (active) delta = 0.0f;
  Visible().SetActive(active);
  if (tr) tr->Clear();
}

eng::Color MetaballParticleClass::SpriteColor() const {
  return sprite ? sprite->color : eng::Color(1.0f);
}

void MetaballParticleClass::SetSpriteColor(const eng::Color& c) {
  if (sprite) sprite->color = c;
  if (tr) tr->startColor = tr->endColor = c;
}

void MetaballParticleClass::Update() {
  Step(world().clock.DeltaTime(), RunningGame::IsPlaying());
}

void MetaballParticleClass::Step(float dt, bool playing) {
  if (_active) {
    if (eng::Rigidbody2D* body = rb.Get()) {
      eng::Vec2 v = body->velocity();
      if (v.y < -MAX_FALL_SPEED) body->SetVelocity(eng::Vec2(v.x, -MAX_FALL_SPEED));
    }
    if (LifeTime >= 0.0f) {
      // The age is tested before dt is added, so a drop slightly outlives LifeTime: with 5.0 and
      // steps of 0.5, delta reaches 5.5 on the 11th step and the 12th switches the drop off.
      if (delta > LifeTime) {
        delta = 0.0f;
        SetActive(false);
      } else {
        delta += dt;
      }
    }
  }
  if (!playing) return;
  const eng::Vec3 p = transform().position();
  // A firstPos within 1e-5 of the origin counts as not yet recorded, so the first playing step
  // stores the current position.
  if (firstPos.x * firstPos.x + firstPos.y * firstPos.y + firstPos.z * firstPos.z < 1e-10f)
    firstPos = p;
  if (eng::Rigidbody2D* body = rb.Get()) {
    // A drop without the pour colour is stopped again on every playing step, so it stays put until
    // TakeColorFrom sets isMainColor.
    if (!isMainColor) body->SetVelocity(eng::Vec2(0.0f));
    body->SetBodyType(eng::RigidbodyType2D::Dynamic);
  }
}

void MetaballParticleClass::TakeColorFrom(const eng::GameObject* other) {
  if (!other || isMainColor || !other->CompareTag(DROP_TAG)) return;
  const auto* drop = other->GetComponent<MetaballParticleClass>();
  if (!drop || !drop->isMainColor) return;
  SetSpriteColor(drop->SpriteColor());
  // Setting the flag makes this drop a source too, so colour passes along a chain of touching
  // drops, and it stops later contacts from recolouring it.
  isMainColor = true;
}

void MetaballParticleClass::OnCollisionEnter2D(const eng::Collision2D& c) {
  TakeColorFrom(c.gameObject);
  if (c.gameObject && c.gameObject->CompareTag(FINISH_TAG)) gameObject().SetActive(false);
}

void MetaballParticleClass::OnCollisionStay2D(const eng::Collision2D& c) {
  TakeColorFrom(c.gameObject);
}

void MetaballParticleClass::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject& go = other.gameObject();
  if (auto* check = go.GetComponent<CheckCameraPostion>()) check->OnParticleEnter(isMainColor);
  if (go.CompareTag(FINISH_TAG)) gameObject().SetActive(false);
}

void MetaballParticleClass::UpdateColor() {
  const float y = transform().position().y;
  const float y0 = firstPos.y;
  const float lo = y0 - GRADIENT_START, hi = y0 - GRADIENT_END;
  // Both bounds lie below firstPos.y, so t grows as the drop falls: from a first height of 2, lo
  // is 1.85 and hi 1.2, and y = 1.525 gives t = 0.5. Past the end the last colour stays.
  const float t = hi == lo ? 0.0f : (y - lo) / (hi - lo);
  if (t >= 1.0f) return;
  const float k = std::max(t, 0.0f);
  SetSpriteColor(mainColor + (targetColor - mainColor) * k);
}

}  // namespace mischief
