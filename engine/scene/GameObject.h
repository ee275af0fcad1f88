#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

void DestroyNow(GameObject& go);
void DestroyNow(Component& c);
void DontDestroyOnLoad(GameObject& go);

// An object of the scene: a name, a tag, a layer, an active flag, a Transform and the
// components it owns. The World owns every GameObject.
class GameObject final : public Object {
 public:
  // Creates an object in the current world, at the root or under a parent (local pose zero).
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  bool CompareTag(std::string_view t) const { return tag == t; }
  // True from the moment Destroy was asked for (the end of the frame has not come yet).
  bool IsDestroying() const { return destroyQueued_ || !IsAlive(); }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return *t;
    return AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object included.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  friend class Transform;
  friend void DestroyNow(GameObject&);
  friend void DestroyNow(Component&);
  friend void DontDestroyOnLoad(GameObject&);
  GameObject(World& world, std::string n);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> c);
  void UpdateActiveInHierarchy();
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void DestroyComponentNow(Component& c);
  void DestroyNow();
  void Sweep();

  World* world_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyQueued_ = false;
  bool dontDestroyOnLoad_ = false;
  bool hasDeadComponents_ = false;
};

// Destroys at the end of the current frame (or after a delay in seconds).
void Destroy(GameObject& go, float delay = 0.0f);
void Destroy(Component& c, float delay = 0.0f);
// Destroys at once: OnDisable and OnDestroy run now, handles read empty from here on.
void DestroyNow(GameObject& go);
void DestroyNow(Component& c);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject& go);

}  // namespace eng
