#pragma once
#include "engine/physics2d/CollisionListener2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
}  // namespace eng

namespace mischief {

// One drop of poured 2D liquid (its object carries a sprite on the metaball layer, a 2D body
// and a circle collider, and the tag DROP_TAG). It lives LifeTime seconds once active, falls
// no faster than MAX_FALL_SPEED, hands the pour colour on to plain drops it touches and goes at
// a "Finish" zone. An inactive drop's object is switched off, so it no longer simulates.
class MetaballParticleClass : public eng::Component, public eng::CollisionListener2D {
 public:
  static constexpr const char* DROP_TAG = "Metaball_liquid";
  static constexpr const char* FINISH_TAG = "Finish";
  static constexpr float MAX_FALL_SPEED = 7.5f;
  // UpdateColor's gradient runs from this far below the first height to GRADIENT_END below it.
  static constexpr float GRADIENT_START = 0.15f;
  static constexpr float GRADIENT_END = 0.8f;

  eng::Ref<eng::GameObject> MObject;  // null: the drop's own object
  float LifeTime = 5.0f;              // negative: for ever
  bool witinTarget = false;
  float delta = 0.0f;
  eng::Ref<eng::Rigidbody2D> rb;
  eng::Ref<eng::TrailRenderer> tr;
  eng::Ref<eng::SpriteRenderer> sprite;
  bool isMainColor = false;
  eng::Color mainColor{1.0f};
  eng::Color targetColor{1.0f};
  eng::Vec3 firstPos{0.0f};

  bool Active() const { return _active; }
  void SetActive(bool active);
  // Marks the drop inactive without touching its object (a fresh copy of a template that was
  // itself an active drop starts this way).
  void ResetInactive() { _active = false; }
  void UpdateColor();
  eng::Color SpriteColor() const;
  void SetSpriteColor(const eng::Color& c);

  // One frame's behaviour (Update runs it with the frame time and the running game's state).
  void Step(float dt, bool playing);

  void OnCollisionEnter2D(const eng::Collision2D& c) override;
  void OnCollisionStay2D(const eng::Collision2D& c) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void TakeColorFrom(const eng::GameObject* other);
  eng::GameObject& Visible();
  bool _active = false;
};

}  // namespace mischief
