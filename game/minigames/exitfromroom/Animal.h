#pragma once
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Subject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Coroutine.h"
#include "game/minigames/exitfromroom/AnimalType.h"

namespace mischief::exitfromroom {

// Where an animal is in the stage. Exactly one holds at a time; only animals of the line can
// be seen, reach the exit or be lost.
enum class AnimalPlace { Caged, Hopping, InLine, Out };

// One creature of the line or of a cage. It reports every trigger contact it takes part in,
// and every solid contact that begins while it is alive, on OnTriggerEnt.
class Animal final : public eng::Component, public eng::CollisionListener {
 public:
  static constexpr float SIZE_FACTOR = 0.7f;  // of the body's half length

  AnimalType _type = AnimalType::Cat;
  eng::Ref<eng::MeshRenderer> _renderer;
  eng::Ref<eng::Animator> _animator;
  eng::Ref<eng::Collider> _collider;
  eng::Ref<eng::Rigidbody> rigidbody;
  float _size = 1.0f;
  // The model is drawn this much larger than the body the game moves (readable on a phone);
  // the game's sizes (the line's spacing) follow the body.
  float _drawnScale = 1.0f;
  bool _isDead = false;
  AnimalPlace place = AnimalPlace::InLine;
  eng::Subject<eng::Collider*> OnTriggerEnt;
  eng::Subject<void> OnEndJump;

  AnimalType Type() const { return _type; }
  float Size() const { return _size; }
  eng::Transform& Transform() const { return transform(); }
  bool IsDead() const { return _isDead; }

  void Run();
  void Sad(const eng::Transform& target);
  void Happy();
  void ChangeRunSpeed(float speed);
  void Jump();
  void DeathAnimal();
  void BecomeSmaller();
  void SetActive(bool flag) { active_ = flag; }
  // Makes its body follow the transform only (caught, goaled, in a cage).
  void MakeKinematic();
  void Play(const char* state);

  void OnTriggerEnter(eng::Collider& other) override;
  void OnCollisionEnter(const eng::Collision& c) override;

 protected:
  void Start() override;

 private:
  eng::Coroutine DeathSequence();
  eng::Coroutine Smaller();
  bool active_ = true;
};

// The half length along world z of a renderer's world bounds.
float HalfDepthOfBounds(const eng::MeshRenderer& r);

}  // namespace mischief::exitfromroom
