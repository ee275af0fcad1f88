/*
 * Creates the objects, meshes and colliders that the room's parts are put together from. Block
 * builds on Node and Draw, while Draw and FloorTrigger add to an object that already exists.
 */
#include "game/minigames/exitfromroom/RoomPieces.h"

#include "engine/render/Primitives.h"
#include "game/content/ContentMaterials.h"

namespace mischief::exitfromroom::pieces {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace Prim = eng::Primitives;

eng::GameObject& Node(const std::string& name, eng::Transform& parent, Vec3 at, float yaw) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
  return go;
}

eng::MeshRenderer& Draw(eng::GameObject& go, std::shared_ptr<eng::Mesh> mesh,
                        std::shared_ptr<eng::Material> mat, bool shadows) {
  auto& r = go.AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(mat));
  r.castShadows = shadows;
  return r;
}

eng::GameObject& Block(const std::string& name, eng::Transform& parent, Vec3 centre, Vec3 size,
                       const Color& c, bool solid) {
  eng::GameObject& go = Node(name, parent, centre);
  Draw(go, Prim::Box(size), ContentMaterials::Lit(c));
  if (solid) {
    // The collider takes the same size as the mesh, so what is seen is what blocks; zero friction
    // keeps it from dragging on what slides along it.
    auto& col = go.AddComponent<eng::BoxCollider>();
    col.SetSize(size);
    col.SetFriction(0.0f);
  }
  return go;
}

eng::BoxCollider& FloorTrigger(eng::GameObject& go, Vec2 size) {
  auto& col = go.AddComponent<eng::BoxCollider>();
  col.SetSize(Vec3(size.x, TRIGGER_H, size.y));
  // Raised by half its height, so the trigger stands on the object's own level and spans 0 to 0.06
  // above it.
  col.SetCenter(Vec3(0, TRIGGER_H * 0.5f, 0));
  col.SetTrigger(true);
  return col;
}

}  // namespace mischief::exitfromroom::pieces
