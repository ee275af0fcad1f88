#include "game/minigames/throw/ThrowTrail.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "game/minigames/throw/ThrowBug.h"

namespace mischief::throwprank {

namespace {
// Everything but the insects: the preview never meets the insect in the hand nor a landed one.
uint32_t PreviewLayers() {
  return eng::Layers::ALL & ~eng::Layers::Bit(eng::Layers::Claim("ThrowInsect"));
}
}  // namespace

void ThrowTrail::CreateDots() {
  if (!dummyObjPref || !dummyObjParent) return;
  while (static_cast<int>(dummySphereList.size()) < dummyCount)
    dummySphereList.emplace_back(&dummyObjPref.Instantiate(&*dummyObjParent));
  Colour(beforeHitTarget ? ON_TARGET : OFF_TARGET);
}

void ThrowTrail::SetThrowObj(eng::GameObject& obj) {
  throwObj = &obj;
  rigid = &obj.GetOrAddComponent<eng::Rigidbody>();
  rigid->SetKinematic(true);
  if (dummyObjParent) {
    dummyObjParent->SetPosition(obj.transform().position());
    dummyObjParent->SetRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  CreateDots();
}

eng::Vec3 ThrowTrail::DotPosition(int i) const {
  const float t = secInterval * static_cast<float>(i + 1);
  const float g = eng::Physics::Gravity().y;
  const eng::Vec3 local(t * v0.x, t * v0.y + t * t * g / 2.0f, t * v0.z);
  return dummyObjParent ? dummyObjParent->TransformPoint(local) : local;
}

void ThrowTrail::LateUpdate() {
  if (bThrowView) Preview();
}

void ThrowTrail::Preview() {
  if (!dummyObjParent) return;
  bool onTarget = false;
  bool stopped = false;
  eng::Vec3 previous(0.0f);
  const int count = std::min(dummyCount, static_cast<int>(dummySphereList.size()));
  for (int i = 0; i < count; ++i) {
    eng::GameObject* dot = dummySphereList[static_cast<size_t>(i)].Get();
    if (!dot) continue;
    const eng::Vec3 at = DotPosition(i);
    if (stopped) {
      dot->SetActive(false);
      continue;
    }
    dot->SetActive(true);
    dot->transform().SetPosition(at);
    if (i > 0) {
      const eng::Vec3 step = at - previous;
      const float length = glm::length(step);
      eng::RaycastHit hit;
      if (length > 0.0f &&
          eng::Physics::SphereCast(eng::Ray{previous, step / length}, DOT_RADIUS, hit, length,
                                   PreviewLayers(), eng::QueryTriggerInteraction::Collide)) {
        eng::GameObject* other = hit.gameObject();
        if (other && other->CompareTag("Target")) {
          const eng::Vec3 p = other->transform().position();
          if (rightView) rightView->transform().SetPosition(eng::Vec3(p.x, MARK_HEIGHT, p.z));
          onTarget = true;
          stopped = true;
        } else if (other && other->CompareTag("Ground")) {
          if (rightView)
            rightView->transform().SetPosition(eng::Vec3(hit.point.x, MARK_HEIGHT, hit.point.z));
          stopped = true;
        }
      }
    }
    previous = at;
  }
  if (onTarget != beforeHitTarget) {
    ShowMarks(onTarget);
    Colour(onTarget ? ON_TARGET : OFF_TARGET);
  }
  if (rightViewTarget && onTarget && rightView)
    rightViewTarget->transform().SetPosition(rightView->transform().position());
  // Off target the landing mark shows only while the flight comes down within the preview.
  if (!onTarget && rightView) rightView->SetActive(DotPosition(dummyCount - 1).y < MARK_HEIGHT);
  beforeHitTarget = onTarget;
}

void ThrowTrail::ShowMarks(bool onTarget) {
  if (rightViewTarget) rightViewTarget->SetActive(onTarget);
  if (rightView) rightView->SetActive(!onTarget);
}

void ThrowTrail::Colour(const eng::Color& c) {
  for (const auto& dot : dummySphereList)
    if (dot)
      for (eng::MeshRenderer* r : dot->GetComponentsInChildren<eng::MeshRenderer>(true))
        r->material().SetColor(c);
}

bool ThrowTrail::Throw(const eng::Vec3& target) {
  const bool onTarget = beforeHitTarget;
  if (throwObj && rigid) {
    eng::Transform& t = throwObj->transform();
    // Out of the hand: the body flies on its own.
    t.SetParent(transform().parent(), true);
    rigid->SetKinematic(false);
    // The body turns dynamic at the next sync; make it now, so the launch is not lost with the
    // kinematic body.
    eng::PhysicsWorld::Get().SyncTransforms();
    ThrowBug* bug = throwObj->GetComponent<ThrowBug>();
    const eng::Vec3 p = t.position();
    const float dz = target.z - p.z;
    if (onTarget && std::fabs(dz) > 1e-3f) {
      // Straight at the target: sideways as far as it goes forward, at the aim's forward speed.
      const float a = v0.z / dz;
      rigid->AddForce(eng::Vec3((target.x - p.x) * a, TARGET_UP, dz * a),
                      eng::ForceMode::VelocityChange);
    } else {
      // Off target, or a target level with the hand (no forward distance to scale by).
      rigid->AddForce(v0, eng::ForceMode::VelocityChange);
    }
    if (bug) {
      bug->thrown = true;
      bug->stickTarget = onTarget;
    }
  }
  for (const auto& dot : dummySphereList)
    if (dot) dot->SetActive(false);
  if (rightView) rightView->SetActive(false);
  if (rightViewTarget) rightViewTarget->SetActive(false);
  bThrowView = false;
  return onTarget;
}

eng::GameObject* ThrowTrail::ThrowChange() {
  ThrowBug* old = throwObj ? throwObj->GetComponent<ThrowBug>() : nullptr;
  if (!old) return nullptr;
  ThrowBug& fresh = ThrowBug::Build(old->insect, transform());
  fresh.sceneTarget = old->sceneTarget;
  for (const auto& dot : dummySphereList)
    if (dot) dot->SetActive(true);
  if (rightView) rightView->SetActive(true);
  // The preview starts afresh: white until it meets the victim again.
  beforeHitTarget = false;
  ShowMarks(false);
  Colour(OFF_TARGET);
  SetThrowObj(fresh.gameObject());
  bThrowView = true;
  return &fresh.gameObject();
}

}  // namespace mischief::throwprank
