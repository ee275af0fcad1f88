/*
 * Runs scene objects and their components from attachment through activation to destruction.
 * Attach and UpdateActiveInHierarchy pass components to ActivateComponent, whose flags keep Awake
 * single and OnEnable paired with OnDisable. Destruction ends lives first and leaves the memory:
 * needsSweep_ is raised on the world, and Sweep later erases dead components. Callbacks may add
 * components or change the tree, so the loops around them use indices and copied child lists.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/SceneChanges.h"
#include "engine/scene/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
  auto t = std::make_unique<Transform>();
  t->owner_ = this;
  // The Transform bypasses Attach and counts as already awoken, so ActivateComponent never calls
  // its Awake.
  t->awoken_ = true;
  t->started_ = true;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  c->owner_ = this;
  components_.push_back(std::move(c));
  if (activeInHierarchy_) ActivateComponent(ref);
}

void GameObject::ActivateComponent(Component& c) {
  if (!c.IsAlive() || c.destroying_) return;
  if (!c.awoken_) {
    // While creation is deferred, Awake is queued, and the return holds OnEnable back with it.
    if (world_->deferDepth_ > 0) {
      world_->QueueAwake(c);
      return;
    }
    // Set before the call, so activity changes made inside Awake cannot run it twice.
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have destroyed, disabled or deactivated the component, so its state is read again.
  if (c.IsAlive() && c.enabled_ && !c.enabledCalled_ && activeInHierarchy_) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
}

void GameObject::DeactivateComponent(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || !IsAlive()) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
  Transform* p = transform_->parent();
  // An inactive parent wins: a child set active under it only records activeSelf_ and waits for
  // the parent's change to recurse here.
  bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Components added by callbacks fall outside this count; Attach handles them by the
  // activeInHierarchy_ already updated above.
  size_t count = components_.size();
  for (size_t i = 0; i < count && IsAlive(); ++i) {
    Component& c = *components_[i];
    if (!c.IsAlive()) continue;
    if (now) {
      ActivateComponent(c);
    } else {
      DeactivateComponent(c);
      // A deactivated object's sequences stop, as on the engine this mirrors.
      world_->scheduler.StopAll(&c);
    }
  }
  auto kids = transform_->children();
  for (Transform* k : kids)
    if (k->IsAlive()) k->gameObject().UpdateActiveInHierarchy();
}

void GameObject::DestroyComponentNow(Component& c) {
  if (!c.IsAlive() || &c == transform_) return;
  // From here ActivateComponent refuses c, so its OnDisable cannot enable it again.
  c.destroying_ = true;
  DeactivateComponent(c);
  if (c.awoken_) c.OnDestroy();
  world_->scheduler.StopAll(&c);
  world_->scheduler.CancelInvoke(&c, "");
  c.EndLife();
  hasDeadComponents_ = true;
  world_->needsSweep_ = true;
}

void GameObject::DestroyNow() {
  if (!IsAlive()) return;
  destroyQueued_ = true;
  SceneChanges::NoteRemoval();
  // Children go first, so in their OnDestroy their parent still stands.
  auto kids = transform_->children();
  for (Transform* k : kids)
    if (k->IsAlive()) k->gameObject().DestroyNow();
  // Components present now are all disabled before the first OnDestroy of this object runs.
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component& c = *components_[i];
    if (!c.IsAlive()) continue;
    c.destroying_ = true;
    DeactivateComponent(c);
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.IsAlive()) continue;
    if (c.awoken_ && &c != transform_) c.OnDestroy();
    world_->scheduler.StopAll(&c);
    world_->scheduler.CancelInvoke(&c, "");
    c.EndLife();
  }
  // Takes the pointer out of the parent's child list before the memory is reclaimed.
  transform_->Detach();
  EndLife();
  world_->needsSweep_ = true;
}

void GameObject::Sweep() {
  if (!hasDeadComponents_) return;
  // This frees the components, so no method of a dead one may still be running.
  std::erase_if(components_, [](auto& c) { return !c->IsAlive(); });
  hasDeadComponents_ = false;
}

void Destroy(GameObject& go, float delay) {
  if (!go.IsAlive()) return;
  if (delay > 0.0f) {
    GameObject* target = &go;
    // The inner call has zero delay, so it queues the target instead of scheduling again.
    go.world().scheduler.Invoke(&go, go.LifeToken(), "", delay, [target] { Destroy(*target); });
    return;
  }
  go.world().QueueDestroy(go);
}

void Destroy(Component& c, float delay) {
  if (!c.IsAlive()) return;
  if (delay > 0.0f) {
    Component* target = &c;
    c.world().scheduler.Invoke(&c, c.LifeToken(), "", delay, [target] { Destroy(*target); });
    return;
  }
  c.world().QueueDestroy(c);
}

void DestroyNow(GameObject& go) {
  go.DestroyNow();
}

void DestroyNow(Component& c) {
  if (c.IsAlive()) c.gameObject().DestroyComponentNow(c);
}

void DontDestroyOnLoad(GameObject& go) {
  go.transform().root()->gameObject().dontDestroyOnLoad_ = true;
}

}  // namespace eng
