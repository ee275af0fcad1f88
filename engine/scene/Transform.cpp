/*
 * Keeps each object's local pose and its place in the tree, and derives world values from them.
 * The world matrix is cached: setters store local values and call MarkDirty, and
 * localToWorldMatrix rebuilds on demand through the parents. World-space setters convert into the
 * parent's space and end in the local ones. Parent and child pointers must change together, which
 * Detach and SetParent see to.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"

namespace eng {

// Descendants build their matrices from this one, so the whole subtree is marked. Each node counts
// as a move: a change to an object with three descendants adds 4 to SceneChanges::Moves, even if
// the new value equals the old.
void Transform::MarkDirty() {
  dirty_ = true;
  ++version_;
  SceneChanges::NoteMove();
  for (Transform* c : children_) c->MarkDirty();
}

uint64_t Transform::version() const {
  return version_;
}

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
  // Keeps the quaternion at unit length, as repeated products drift.
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    // Read right to left: scale, then rotate, then translate. The parent's matrix goes on the left
    // and refreshes itself first if it is dirty.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::position() const {
  return Vec3(localToWorldMatrix()[3]);
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  // Composed from the quaternions rather than the matrix, so scale cannot distort the result.
  for (Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  // A plain product per axis that ignores rotations between the levels, so it is only approximate
  // when a turned child sits under an unevenly scaled parent.
  for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::SetPosition(const Vec3& p) {
  // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local 2.
  SetLocalPosition(parent_ ? Vec3(glm::inverse(parent_->localToWorldMatrix()) * Vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const Quat& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
  return Vec3(localToWorldMatrix() * Vec4(p, 1.0f));
}
Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
  return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(p, 1.0f));
}
Vec3 Transform::TransformVector(const Vec3& v) const {
  // w = 0 leaves out the translation while rotation and scale still apply.
  return Vec3(localToWorldMatrix() * Vec4(v, 0.0f));
}

void Transform::Translate(const Vec3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, bool worldSpace) {
  Quat r = Euler(eulerDegrees);
  // A world turn multiplies on the left of the world rotation, a local turn on the right of the
  // local one.
  if (worldSpace)
    SetRotation(r * rotation());
  else
    SetLocalRotation(localRotation_ * r);
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  Quat r = AngleAxis(degrees, axis);
  SetPosition(point + r * (position() - point));
  SetRotation(r * rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
  Vec3 d = target - position();
  // A target at this very position gives no direction, so the rotation stays.
  if (glm::length(d) > 1e-7f) SetRotation(LookRotation(d, up));
}

// Leaves the local pose and the dirty flag alone; SetParent marks the subtree itself afterwards.
void Transform::Detach() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // The world pose must be read before Detach, since it depends on the old parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    localPosition_ =
        parent_ ? Vec3(glm::inverse(parent_->localToWorldMatrix()) * Vec4(wp, 1.0f)) : wp;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * wr) : wr;
    Vec3 ps = parent_ ? parent_->lossyScale() : VEC3_ONE;
    // World scale 6 under parent scale 2 gives local 3; a zero parent scale cannot be divided out,
    // so the world value is kept.
    localScale_ = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                       ps.z != 0 ? ws.z / ps.z : ws.z);
  }
  // Needed even when the local pose is kept, because the new parent changes the world matrix.
  MarkDirty();
  // The new parent may differ in activity, which can enable or disable this subtree.
  gameObject().UpdateActiveInHierarchy();
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // Takes the first live match and never backtracks: for "Arm/Hand", a second child named "Arm"
    // is not tried if the first has no "Hand".
    for (Transform* c : cur->children_)
      if (c->IsAlive() && c->gameObject().name == part) {
        next = c;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path leaves cur at this object, which counts as not found.
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

size_t Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The index refers to the list without this child: moving A to 1 in A, B, C gives B, A, C.
  // Larger values mean last, which SetAsLastSibling relies on.
  index = std::min(index, sib.size());
  sib.insert(sib.begin() + static_cast<long>(index), this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size());
}

bool Transform::IsChildOf(const Transform* other) const {
  // Starts at this object, so a transform counts as its own child.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace eng
