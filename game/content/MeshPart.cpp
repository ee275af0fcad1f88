/*
 * Turns primitive shapes into visible child objects and shares meshes between them. Each shape
 * function folds its parameters into a text key and hands CachedMesh a maker, which runs just when
 * the key is new. AddPart then hangs the mesh on a new object under the given parent. As meshes
 * are shared, changing one in place changes every object that uses it.
 */
#include "game/content/MeshPart.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"
#include "game/content/ContentMaterials.h"

namespace mischief {

using eng::Vec3;

std::shared_ptr<eng::Mesh> CachedMesh(const std::string& key,
                                      const std::function<std::shared_ptr<eng::Mesh>()>& make) {
  static std::unordered_map<std::string, std::shared_ptr<eng::Mesh>> cache;
  // operator[] inserts a null pointer for a new key, and a reference into an unordered_map
  // survives rehashing. The maker must return a mesh, because its name is set at once. The static
  // map holds a reference to each mesh, so they live until the program ends.
  auto& slot = cache[key];
  if (!slot) {
    slot = make();
    slot->name = key;
  }
  return slot;
}

eng::MeshRenderer& AddPart(eng::Transform& parent, std::string name,
                           std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> material,
                           const PartPose& pose) {
  eng::GameObject& go = eng::GameObject::Create(std::move(name), &parent);
  go.transform().SetLocalPosition(pose.position);
  go.transform().SetLocalEulerAngles(pose.euler);
  go.transform().SetLocalScale(pose.scale);
  return go.AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
}

eng::MeshRenderer& AddPart(eng::Transform& parent, std::string name,
                           std::shared_ptr<eng::Mesh> mesh, const eng::Color& colour,
                           const PartPose& pose) {
  return AddPart(parent, std::move(name), std::move(mesh), ContentMaterials::Lit(colour), pose);
}

namespace Shapes {
namespace {
// Builds keys such as "cone:0.300000:0.450000:18.000000". The kind comes first so that shapes with
// equal numbers stay apart. A new parameter that alters a mesh must join its key too, or calls
// would share the wrong one.
std::string Key(const char* kind, std::initializer_list<float> values) {
  std::string k = kind;
  for (float v : values) k += ":" + std::to_string(v);
  return k;
}
}  // namespace

std::shared_ptr<eng::Mesh> Sphere(float radius, int segments, int rings) {
  return CachedMesh(Key("sphere", {radius, float(segments), float(rings)}),
                    [&] { return eng::Primitives::Sphere(radius, segments, rings); });
}
// The ring count 4 is fixed and so can stay out of the key.
std::shared_ptr<eng::Mesh> Capsule(float radius, float height, int segments) {
  return CachedMesh(Key("capsule", {radius, height, float(segments)}),
                    [&] { return eng::Primitives::Capsule(radius, height, segments, 4); });
}
std::shared_ptr<eng::Mesh> Cylinder(float radius, float height, int segments) {
  return CachedMesh(Key("cylinder", {radius, height, float(segments)}),
                    [&] { return eng::Primitives::Cylinder(radius, height, segments); });
}
std::shared_ptr<eng::Mesh> Cone(float radius, float height, int segments) {
  return CachedMesh(Key("cone", {radius, height, float(segments)}),
                    [&] { return eng::Primitives::Cone(radius, height, segments); });
}
std::shared_ptr<eng::Mesh> Box(Vec3 size) {
  return CachedMesh(Key("box", {size.x, size.y, size.z}),
                    [&] { return eng::Primitives::Box(size); });
}
std::shared_ptr<eng::Mesh> RoundedBox(Vec3 size, float radius) {
  return CachedMesh(Key("rbox", {size.x, size.y, size.z, radius}),
                    [&] { return eng::Primitives::RoundedBox(size, radius, 2); });
}
std::shared_ptr<eng::Mesh> Torus(float major, float minor, int segments, int sides) {
  return CachedMesh(Key("torus", {major, minor, float(segments), float(sides)}),
                    [&] { return eng::Primitives::Torus(major, minor, segments, sides); });
}
std::shared_ptr<eng::Mesh> Plane(float width, float depth) {
  return CachedMesh(Key("plane", {width, depth}),
                    [&] { return eng::Primitives::Plane(width, depth, 1); });
}
std::shared_ptr<eng::Mesh> SphereCap(float radius, float fromLatitude, int segments, int rings) {
  return CachedMesh(Key("cap", {radius, fromLatitude, float(segments), float(rings)}), [&] {
    constexpr float PI = std::numbers::pi_v<float>;
    const float low = fromLatitude * PI / 180.0f;
    eng::MeshBuilder b;
    // Rows from the pole (v = 0) down to the rim latitude.
    b.AddGrid(segments, rings, [&](float u, float v, Vec3& p, Vec3& n) {
      // At v = 0 the latitude is 90 degrees, at v = 1 it is the rim: with fromLatitude 0, v = 0.5
      // gives 45 degrees.
      const float lat = PI / 2 - (PI / 2 - low) * v;
      const float lon = 2 * PI * u;
      // A unit vector from the centre serves as normal and, times the radius, as position.
      n = Vec3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
      p = n * radius;
    });
    return b.Build();
  });
}
}  // namespace Shapes

}  // namespace mischief
