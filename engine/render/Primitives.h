#pragma once
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace eng {

// Procedural meshes with normals and uvs, centred on the origin. Round shapes stand on the y
// axis; the quad lies in the xy plane facing -z (towards a default camera); the plane lies in
// xz facing +y. Default tessellations suit the flat-shaded look and keep triangle counts low:
// on the software rasteriser the frame cost follows the triangle count.
namespace Primitives {
std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1.0f));
std::shared_ptr<Mesh> RoundedBox(Vec3 size = Vec3(1.0f), float radius = 0.1f, int segments = 3);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 20, int rings = 12);
// height is the full length, caps included (a capsule never gets shorter than its sphere).
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 20,
                              int capRings = 5);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 20);
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 20);
std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 1);
std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int segments = 32,
                            int sides = 16);
// A 2D outline in the xy plane (any winding, concave allowed) pushed out along z, from
// -depth/2 to +depth/2, with capped ends. Cap uvs map the outline's bounding box to 0..1.
std::shared_ptr<Mesh> Extrude(const std::vector<Vec2>& outline, float depth = 1.0f);
}  // namespace Primitives

}  // namespace eng
