#pragma once
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace mischief {

// Which variant a stage plays by a data-set index (its victim, its player, its target): the
// index when it lies inside the list, else variant 0 with one log line,
//   "ButtSlap: TargetIndex 5 out of range; using 0".
// The catalogue rejects such an index where the kind's record knows the list's size; this is
// the guard for the rest (entries made in code, lists only the template knows).
size_t PickVariant(int index, size_t count, std::string_view kind, std::string_view field);

// Shows the picked variant alone (every other one hidden) and returns it; empty for an empty
// list. T is a scene object or a component on one.
template <class T>
eng::Ref<T> ShowVariant(const std::vector<eng::Ref<T>>& variants, int index, std::string_view kind,
                        std::string_view field) {
  if (variants.empty()) return {};
  auto show = [](const eng::Ref<T>& v, bool on) {
    if constexpr (std::is_same_v<T, eng::GameObject>) {
      if (v) v->SetActive(on);
    } else {
      if (v) v->gameObject().SetActive(on);
    }
  };
  const size_t chosen = PickVariant(index, variants.size(), kind, field);
  for (const auto& v : variants) show(v, false);
  show(variants[chosen], true);
  return variants[chosen];
}

}  // namespace mischief
