/*
 * Carries an insect from the hand to its landing and on to the victim's face. Once thrown is set,
 * a collision, a trigger contact or a fall below the world calls Land, and the Stick flag it
 * raises shuts out later contacts. The game manager waits for that same flag before it judges the
 * throw.
 */
#include "game/minigames/throw/ThrowBug.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace mischief::throwprank {

ThrowBug& ThrowBug::Build(Insect kind, eng::Transform& parent) {
  eng::GameObject& go = BuildInsect(kind, parent);
  go.layer = eng::Layers::Claim("ThrowInsect");
  go.transform().SetLocalScale(eng::Vec3(SCALE));
  auto& bug = go.AddComponent<ThrowBug>();
  bug.insect = kind;
  bug.thumnail = InsectPicture(kind);
  auto& collider = go.AddComponent<eng::SphereCollider>();
  // Divided by the model's scale to cancel it: 0.06 / 2.5 = 0.024 locally, which is 0.06 again at
  // 2.5 times the size.
  collider.SetRadius(RADIUS / SCALE);
  collider.SetCenter(eng::Vec3(0.0f, 0.03f, 0.0f));
  auto& body = go.AddComponent<eng::Rigidbody>();
  body.SetMass(0.05f);
  body.SetKinematic(true);
  return bug;
}

void ThrowBug::OnCollisionEnter(const eng::Collision&) {
  if (!thrown || Stick) return;
  if (stickTarget && sceneTarget) sceneTarget->StickTarget();
  Land();
}

void ThrowBug::OnTriggerEnter(eng::Collider& other) {
  if (!thrown || Stick) return;
  if (stickTarget && other.gameObject().CompareTag("Target"))
    if (auto* victim = other.gameObject().GetComponent<ThrowTarget>()) victim->StickTarget();
  Land();
}

void ThrowBug::Update() {
  if (thrown && !Stick && transform().position().y < LOST_HEIGHT) Land();
}

void ThrowBug::Land() {
  Stick = true;
  // With the body gone at once, physics no longer competes with Crawl for the insect's position.
  if (auto* body = gameObject().GetComponent<eng::Rigidbody>()) eng::DestroyNow(*body);
  // Landed, it takes no further part in the physics (nor in the flight preview).
  if (auto* collider = gameObject().GetComponent<eng::Collider>()) collider->SetEnabled(false);
}

void ThrowBug::MoveToFace(eng::Transform& face) {
  transform().SetRotation(eng::Euler(FACE_EULER));
  StartCoroutine(Crawl(&face));
}

eng::Coroutine ThrowBug::Crawl(eng::Ref<eng::Transform> face) {
  eng::Transform& t = transform();
  while (face) {
    // Read anew each frame because the face can move. From 0.5 away, at 1 unit per second, the
    // insect is within reach after about 0.4 s and then snaps on.
    const eng::Vec3 f = face->position();
    if (glm::length(f - t.position()) > CRAWL_REACH) {
      t.SetPosition(eng::MoveTowards(t.position(), f, CRAWL_SPEED * world().clock.DeltaTime()));
      co_await eng::NextFrame{};
      continue;
    }
    t.SetPosition(f);
    // As a child of the face, the insect follows it from here on without further updates.
    t.SetParent(&*face, true);
    onFace_ = true;
    break;
  }
}

}  // namespace mischief::throwprank
