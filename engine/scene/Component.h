#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/scene/Object.h"
#include "engine/time/Scheduler.h"

namespace eng {

class GameObject;
class Transform;
class World;

// A behaviour or piece of data on a GameObject, which owns it.
// Lifecycle: Awake (at creation, or when the object is first active), OnEnable, Start (before
// the first Update), Update / FixedUpdate / LateUpdate every frame while active and enabled,
// OnDisable, OnDestroy.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Frame-driven sequences owned by this component: dropped when it is destroyed and stopped
  // when its object is deactivated.
  CoroutineId StartCoroutine(Coroutine co);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

  // Delayed calls. The named form calls the entry point registered under that name (the
  // engine's "delayed call by name"); both are dropped if this component is destroyed first.
  void Invoke(const std::string& name, float delay);
  void InvokeRepeating(const std::string& name, float delay, float repeat);
  void Invoke(float delay, std::function<void()> fn);
  void CancelInvoke(const std::string& name = "");
  bool IsInvoking(const std::string& name = "") const;

  // Named entry points, called by delayed calls, animation events and authored sequences.
  void DefineEntry(const std::string& name, std::function<void()> fn);
  bool HasEntry(const std::string& name) const;
  bool CallEntry(const std::string& name);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroying_ = false;
  std::unordered_map<std::string, std::function<void()>> entries_;
};

}  // namespace eng
