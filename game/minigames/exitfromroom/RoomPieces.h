#pragma once
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

// What the room's builders share: heights, and small helpers to place and draw its parts. The
// room lies on the floor (y = 0); a floor point (x, z) is a Vec2.
namespace mischief::exitfromroom::pieces {

inline constexpr float WALL_H = 0.3f;
inline constexpr float WALL_T = 0.12f;
inline constexpr float TRIGGER_H = 0.06f;  // floor triggers stay below the hunters' eyes

inline eng::Vec3 At(eng::Vec2 p, float y = 0.0f) {
  return eng::Vec3(p.x, y, p.y);
}
// A child object at a local point, turned `yaw` degrees.
eng::GameObject& Node(const std::string& name, eng::Transform& parent, eng::Vec3 at = eng::Vec3(0),
                      float yaw = 0.0f);
eng::MeshRenderer& Draw(eng::GameObject& go, std::shared_ptr<eng::Mesh> mesh,
                        std::shared_ptr<eng::Material> mat, bool shadows = true);
// A lit box, solid (a frictionless collider) when asked.
eng::GameObject& Block(const std::string& name, eng::Transform& parent, eng::Vec3 centre,
                       eng::Vec3 size, const eng::Color& c, bool solid);
// A flat trigger on the floor under `go`, `size` wide and deep.
eng::BoxCollider& FloorTrigger(eng::GameObject& go, eng::Vec2 size);

}  // namespace mischief::exitfromroom::pieces
