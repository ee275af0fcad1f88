/*
 * Shows carvable ground in the scene and rebuilds only the blocks a cut changes. Build creates the
 * CarvedGround and calls Rebuild for each block, which makes a child object with a mesh and edge
 * colliders, or none where the block is empty. CarveStroke subtracts from the same ground and
 * rebuilds the blocks it reports. Until Build has run, carving returns 0 and Contains returns
 * false.
 */
#include "engine/geom/DestructibleGround.h"

#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Triangulate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

std::shared_ptr<Mesh> OutlineMesh(const std::vector<std::vector<Vec2>>& outlines, float z) {
  MeshBuilder b;
  const Vec3 n(0.0f, 0.0f, -1.0f);
  for (const auto& o : outlines) {
    const std::vector<uint32_t> tris = Triangulate(o);
    if (tris.empty()) continue;
    // Triangulate numbers points within one outline; this maps them to vertices in the builder,
    // which all outlines share.
    std::vector<uint32_t> at;
    for (const Vec2& p : o) at.push_back(b.AddVertex(Vec3(p, z), n, p));
    // Counter-clockwise with y up is clockwise seen from -z: the winding a front face has.
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
      b.AddTriangle(at[tris[i]], at[tris[i + 2]], at[tris[i + 1]]);
  }
  return b.Build("Ground");
}

void DestructibleGround::Build() {
  // Build can be called again: old block objects go first, and the new ground below forgets
  // earlier cuts.
  for (auto& b : blocks_)
    if (b) DestroyNow(*b);
  blocks_.clear();
  if (!material) {
    material = Material::Create(Shaders::LIT);
    material->SetColor(Color(0.62f, 0.45f, 0.30f, 1.0f));
    material->doubleSided = true;
  }
  const Vec2 at(transform().position());
  // Rounds up so the grid covers the whole size: 10.2 over blocks of 0.5 gives 21 columns. The
  // small slack stops a quotient just above a whole number from adding an extra one.
  const int cols = std::max(1, static_cast<int>(std::ceil(size.x / blockSize - 1e-4f)));
  const int rows = std::max(1, static_cast<int>(std::ceil(size.y / blockSize - 1e-4f)));
  ground_ = std::make_unique<CarvedGround>(at, cols, rows, blockSize);
  std::vector<std::vector<Vec2>> world;
  if (solids.empty()) {
    // An empty list would make Fill fill whole blocks, past size where it is no multiple of
    // blockSize.
    world.push_back({at, at + Vec2(size.x, 0.0f), at + size, at + Vec2(0.0f, size.y)});
  } else {
    for (const auto& s : solids) {
      std::vector<Vec2> w;
      for (const Vec2& p : s) w.push_back(at + p);
      world.push_back(std::move(w));
    }
  }
  ground_->Fill(world);
  blocks_.resize(static_cast<size_t>(ground_->BlockCount()));
  for (int b = 0; b < ground_->BlockCount(); ++b) Rebuild(b);
}

void DestructibleGround::Rebuild(int block) {
  Ref<GameObject>& slot = blocks_[static_cast<size_t>(block)];
  if (slot) DestroyNow(*slot);
  // Reset before the early return, so a block carved away entirely leaves an empty slot.
  slot = {};
  const auto& outlines = ground_->Outlines(block);
  if (outlines.empty()) return;
  GameObject& go = GameObject::Create("GroundBlock", &transform());
  go.layer = layer;
  // Outlines are in world units; the block's object sits at the world origin's offset.
  go.transform().SetPosition(Vec3(0.0f, 0.0f, transform().position().z));
  auto& mr = go.AddComponent<MeshRenderer>(OutlineMesh(outlines), material);
  mr.castShadows = false;
  for (const auto& o : outlines) {
    std::vector<Vec2> loop = o;
    // Repeats the first point to close the loop, since an edge collider is an open chain.
    loop.push_back(o.front());
    go.AddComponent<EdgeCollider2D>().SetPoints(std::move(loop));
  }
  slot = &go;
}

int DestructibleGround::Carve(Vec2 center, float radius) {
  return CarveStroke(center, center, radius);
}

int DestructibleGround::CarveStroke(Vec2 from, Vec2 to, float radius) {
  if (!ground_) return 0;
  // Counts every stroke made on built ground, even one that touches no block.
  ++cuts_;
  const std::vector<int> touched = ground_->Subtract({from, to, radius});
  for (int b : touched) Rebuild(b);
  return static_cast<int>(touched.size());
}

bool DestructibleGround::Contains(Vec2 world) const {
  return ground_ && ground_->Contains(world);
}

}  // namespace eng
