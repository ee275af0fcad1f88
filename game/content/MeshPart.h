#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace mischief {

// A procedural mesh shared by every object that asks for the same key (e.g. "sphere:0.5"), so a
// crowd of characters and props costs one mesh per distinct shape.
std::shared_ptr<eng::Mesh> CachedMesh(const std::string& key,
                                      const std::function<std::shared_ptr<eng::Mesh>()>& make);

// One visible piece of content: a child object under `parent` with a mesh renderer.
struct PartPose {
  eng::Vec3 position{0.0f};
  eng::Vec3 euler{0.0f};  // degrees
  eng::Vec3 scale{1.0f};
};
eng::MeshRenderer& AddPart(eng::Transform& parent, std::string name,
                           std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> material,
                           const PartPose& pose = {});
// The same with the shared lit material of a palette colour.
eng::MeshRenderer& AddPart(eng::Transform& parent, std::string name,
                           std::shared_ptr<eng::Mesh> mesh, const eng::Color& colour,
                           const PartPose& pose = {});

// Cached primitives by their parameters.
namespace Shapes {
std::shared_ptr<eng::Mesh> Sphere(float radius, int segments = 16, int rings = 10);
std::shared_ptr<eng::Mesh> Capsule(float radius, float height, int segments = 14);
std::shared_ptr<eng::Mesh> Cylinder(float radius, float height, int segments = 16);
std::shared_ptr<eng::Mesh> Cone(float radius, float height, int segments = 16);
std::shared_ptr<eng::Mesh> Box(eng::Vec3 size);
std::shared_ptr<eng::Mesh> RoundedBox(eng::Vec3 size, float radius);
std::shared_ptr<eng::Mesh> Torus(float major, float minor, int segments = 20, int sides = 8);
std::shared_ptr<eng::Mesh> Plane(float width, float depth);
// The top of a sphere down to `fromLatitude` degrees (0 = equator, negative below it), open at
// the rim: hair caps.
std::shared_ptr<eng::Mesh> SphereCap(float radius, float fromLatitude, int segments = 18,
                                     int rings = 8);
}  // namespace Shapes

}  // namespace mischief
