#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

// Position, rotation and scale of an object, relative to its parent. World values are derived
// and cached; setting any local value marks this transform and its children dirty.
class Transform final : public Component {
 public:
  // Local pose.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s);
  void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(Euler(e)); }

  // World pose.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  void SetEulerAngles(const Vec3& e) { SetRotation(Euler(e)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const { return rotation() * VEC3_FORWARD; }
  Vec3 right() const { return rotation() * VEC3_RIGHT; }
  Vec3 up() const { return rotation() * VEC3_UP; }
  void SetForward(const Vec3& f) { SetRotation(LookRotation(f)); }

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
  Vec3 TransformVector(const Vec3& v) const;

  void Translate(const Vec3& delta, bool worldSpace = false);
  void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& target, const Vec3& up = VEC3_UP);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world pose; otherwise the local pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t i) const { return children_.at(i); }
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name, or a path "a/b/c".
  Transform* Find(std::string_view path) const;
  Transform* root();
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* other) const;

  // Bumped on every change of this transform or an ancestor: cheap change detection.
  uint64_t version() const;

 private:
  friend class GameObject;
  void MarkDirty();
  void Detach();

  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_{1.0f};
  mutable bool dirty_ = true;
  uint64_t version_ = 1;
};

}  // namespace eng
