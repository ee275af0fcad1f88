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
};

// GLSL ES 3.00 sources. The renderer rewrites the #version line for a desktop core context.
std::string MeshVertex(unsigned features);
std::string MeshFragment(unsigned features);
extern const char* const UI_VERTEX;
extern const char* const UI_FRAGMENT;
extern const char* const BILLBOARD_VERTEX;
extern const char* const BILLBOARD_FRAGMENT;
extern const char* const COPY_VERTEX;
extern const char* const COPY_FRAGMENT;

}  // namespace eng::ShaderSources
