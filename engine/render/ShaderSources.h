#pragma once
#include <string>

namespace eng::ShaderSources {

// Feature bits of the mesh shader; each combination compiles to its own program.
enum MeshFeature : unsigned {
  LIT = 1u << 0,
  TEXTURE = 1u << 1,
  VERTEX_COLOR = 1u << 2,
  EMISSION = 1u << 3,
  FOG = 1u << 4,
  ALPHA_TEST = 1u << 5,
  LIQUID = 1u << 6,  // liquid inside a container: cut at a tilted surface, top drawn from inside
  // With FOG: the fog's falloff (linear without either). A compiled choice, not a uniform one:
  // software rasterisers evaluate every side of a branch.
  FOG_EXP = 1u << 7,
  FOG_EXP2 = 1u << 8,
  // Vertices already placed in the world (merged draws of small meshes): no per-object matrix
  // to fetch and apply.
  WORLD_SPACE = 1u << 9,
  // Every vertex of the draw has the same tint, folded into uColor: nothing per vertex to fetch,
  // pass on or set up for each triangle.
  UNIFORM_TINT = 1u << 10,
  // With FOG and WORLD_SPACE, for draws of small objects: the fog is worked out per vertex and
  // rides in the normal's spare component, so each triangle has one vector less to interpolate
  // (over a small triangle the distance is as good as linear).
  VERTEX_FOG = 1u << 11,
};

// GLSL ES 3.00 sources. The renderer rewrites the #version line for a desktop core context.
std::string MeshVertex(unsigned features);
std::string MeshFragment(unsigned features);
// flatColor: every triangle has one colour, so none is interpolated (cheaper per pixel on a
// software rasteriser, and the same image).
std::string UiVertex(bool flatColor);
std::string UiFragment(bool flatColor);
// premultiplied: writes colour times alpha, for drawing the UI into a layer that is later laid
// over the frame in one pass (UI_LAYER_FRAGMENT, with COPY_VERTEX).
std::string UiFragment(bool flatColor, bool premultiplied);
extern const char* const UI_LAYER_FRAGMENT;
extern const char* const BILLBOARD_VERTEX;
// The same quads with their corners placed on the CPU (BillboardVertex): one plain draw in place
// of an instanced one, which a software rasteriser runs as a separate draw per instance.
extern const char* const BILLBOARD_PLACED_VERTEX;
// One program per shape (0 soft disc, 1 square, 2 star, 3 heart): a branch on a uniform would
// still run every shape's maths per pixel on a software rasteriser.
std::string BillboardFragment(int shape);
extern const char* const COPY_VERTEX;
extern const char* const COPY_FRAGMENT;
extern const char* const HEIGHT_FOG_FRAGMENT;  // with COPY_VERTEX

}  // namespace eng::ShaderSources
