#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

// Helpers for the scene singletons the game uses. Each keeps a weak handle, so a singleton whose
// object is destroyed counts as absent.

// "First wins": the first registered stays; a later duplicate destroys its own object.
// Returns false for the duplicate.
template <class T>
bool RegisterFirstWins(Ref<T>& slot, T& self) {
  if (slot && slot.Get() != &self) {
    Destroy(self.gameObject());
    return false;
  }
  slot = Ref<T>(&self);
  return true;
}

// "Newest wins": a new one replaces the registered one, whose object is destroyed (at once when
// destroyNow, else at the end of the frame).
template <class T>
void RegisterNewestWins(Ref<T>& slot, T& self, bool destroyNow) {
  if (T* old = slot.Get(); old && old != &self) {
    if (destroyNow)
      DestroyNow(old->gameObject());
    else
      Destroy(old->gameObject());
  }
  slot = Ref<T>(&self);
}

// "Look up when empty": the cached one, else the first live object of type T in the world.
template <class T>
T* LookUpSingleton(Ref<T>& slot) {
  if (!slot) {
    World* w = World::TryCurrent();
    if (w) slot = Ref<T>(w->FindObjectOfType<T>());
  }
  return slot.Get();
}

}  // namespace eng
