#pragma once
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace eng {

// Calls fn on every component of `go` implementing the interface I. The components are collected
// first, so a callback may add, remove or destroy components; one destroyed by an earlier callback
// is skipped, as is everything once the object is inactive. fn returns false to stop at once.
template <class I, class F>
void NotifyListeners(GameObject& go, F&& fn) {
  std::vector<std::pair<Ref<Component>, I*>> listeners;
  for (auto& comp : go.components())
    if (comp->IsAlive())
      if (auto* l = dynamic_cast<I*>(comp.get()))
        listeners.emplace_back(Ref<Component>(comp.get()), l);
  for (auto& [ref, l] : listeners) {
    if (!ref || !go.activeInHierarchy()) continue;
    if (!fn(*l)) return;
  }
}

}  // namespace eng
