#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/scene/Transform.h"
#include "engine/time/Coroutine.h"
#include "game/content/Insects.h"
#include "game/core/SelectableElement.h"
#include "game/minigames/throw/ThrowTarget.h"

namespace mischief::throwprank {

// An insect of the throw prank, offered in the item menu: a model with a small sphere collider
// and a physics body that the throwing hand holds kinematic until the throw. Once thrown, its
// first contact lands it: a throw marked on target makes the victim panic, whatever it touched.
// An insect in the hand is never judged, and one that falls out of the world (below
// LOST_HEIGHT) counts as landed.
class ThrowBug final : public SelectableElement, public eng::CollisionListener {
 public:
  static constexpr float SCALE = 2.5f;  // the shared models are life-sized; here they are seen
                                        // from afar
  static constexpr float RADIUS = 0.06f;
  static constexpr float LOST_HEIGHT = -2.0f;
  static constexpr eng::Vec3 FACE_EULER{-50.75f, -112.06f, 107.42f};
  static constexpr float CRAWL_SPEED = 1.0f;  // units per second
  static constexpr float CRAWL_REACH = 0.1f;

  Insect insect = Insect::Cockroach;
  bool stickTarget = false;           // this throw is on target
  bool Stick = false;                 // it has landed
  bool thrown = false;                // it has left the hand
  eng::Ref<ThrowTarget> sceneTarget;  // the stage's victim

  // An insect of `kind` under `parent`, with its picture, collider and kinematic body.
  static ThrowBug& Build(Insect kind, eng::Transform& parent);

  // Crawls to `face` and holds on there.
  void MoveToFace(eng::Transform& face);
  bool OnFace() const { return onFace_; }

  void OnCollisionEnter(const eng::Collision& c) override;
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void Update() override;

 private:
  void Land();
  eng::Coroutine Crawl(eng::Ref<eng::Transform> face);
  bool onFace_ = false;
};

}  // namespace mischief::throwprank
