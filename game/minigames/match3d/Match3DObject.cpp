/*
 * Switches the rigid body between kinematic and simulated as its Draggable reports being dragged,
 * released, connected or detached. Without a Draggable it subscribes to nothing.
 */
#include "game/minigames/match3d/Match3DObject.h"

#include "engine/scene/GameObject.h"

namespace mischief::match3d {

void Match3DObject::Awake() {
  draggable = eng::Ref<Draggable>(gameObject().GetComponent<Draggable>());
  rb = eng::Ref<eng::Rigidbody>(gameObject().GetComponent<eng::Rigidbody>());
  if (!draggable) return;
  draggable->OnConnected.AddListener([this] { Connect(); }, LifeToken());
  draggable->OnDettached.AddListener([this] { Disconnect(); }, LifeToken());
  draggable->OnDragged.AddListener([this] { Connect(); }, LifeToken());
  draggable->Released.AddListener([this] { Disconnect(); }, LifeToken());
}

void Match3DObject::Connect() {
  if (!rb) return;
  rb->SetKinematic(true);
  // Clears the fall's speed and spin, so the old motion is not carried into the next release.
  rb->SetVelocity(eng::Vec3(0.0f));
  rb->SetAngularVelocity(eng::Vec3(0.0f));
}

void Match3DObject::Disconnect() {
  if (rb) rb->SetKinematic(false);
}

}  // namespace mischief::match3d
