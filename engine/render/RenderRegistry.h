#pragma once
#include <algorithm>
#include <vector>

#include "engine/scene/World.h"

namespace eng {

class MeshRenderer;
class SpriteRenderer;
class LineRenderer;
class TrailRenderer;
class Light;

// The drawable components of a world that are active and enabled, kept up to date by the
// components themselves (OnEnable / OnDisable), so a frame's draw list needs no scene search.
class RenderRegistry : public WorldSystem {
 public:
  explicit RenderRegistry(World&) {}

  std::vector<MeshRenderer*> meshes;
  std::vector<SpriteRenderer*> sprites;
  std::vector<LineRenderer*> lines;
  std::vector<TrailRenderer*> trails;
  std::vector<Light*> lights;

  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
  }
};

}  // namespace eng
