#pragma once
#include <memory>
#include <vector>

#include "engine/geom/CarvedGround.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {

class Mesh;

// Ground the finger carves through, in the x/y plane of its object (placed without rotation or
// scale). Build lays it out in blocks (CarvedGround); each block is a child object with a mesh
// of its outlines and a closed edge loop per outline as its static 2D collider. A cut rebuilds
// only the blocks it touches.
class DestructibleGround final : public Component {
 public:
  Vec2 size{8.0f, 6.0f};  // from the object's position to the far corner
  float blockSize = 0.5f;
  // Simple outlines of the ground, local; empty: the whole rectangle.
  std::vector<std::vector<Vec2>> solids;
  std::shared_ptr<Material> material;  // null: a plain lit brown
  int layer = 0;

  // (Re)builds the ground from `solids`.
  void Build();
  // Carves a circle or a capsule (world points); returns how many blocks changed.
  int Carve(Vec2 center, float radius);
  int CarveStroke(Vec2 from, Vec2 to, float radius);
  const CarvedGround* Ground() const { return ground_.get(); }
  // Every cut so far, in order (a bot's or a test's record of what was carved).
  int CutCount() const { return cuts_; }
  // Whether the world point lies in the ground.
  bool Contains(Vec2 world) const;

 private:
  void Rebuild(int block);
  std::unique_ptr<CarvedGround> ground_;
  std::vector<Ref<GameObject>> blocks_;
  int cuts_ = 0;
};

// The triangles of a block's outlines as a flat mesh facing -z (towards a camera in front).
std::shared_ptr<Mesh> OutlineMesh(const std::vector<std::vector<Vec2>>& outlines, float z = 0.0f);

}  // namespace eng
