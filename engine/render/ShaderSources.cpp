/*
 * Holds the GLSL ES 3.00 text for meshes, UI, billboards and full-screen passes. Shaders with
 * variants are put together by functions that turn their arguments into #define lines, and the
 * rest are fixed strings. The two stages of a program meet through their varyings, whose names and
 * qualifiers change with those defines, so both must be built with the same flags. Billboard quads
 * and the full-screen triangle can be made from gl_VertexID, so their corners need no vertex
 * buffer.
 */
#include "engine/render/ShaderSources.h"

namespace eng::ShaderSources {

namespace {
// Starts a mesh shader of either stage. The version line has to come before everything else in the
// source, and the defines before the code that tests them.
std::string Header(unsigned f) {
  std::string s = "#version 300 es\nprecision highp float;\n";
  if (f & LIT) s += "#define LIT 1\n";
  if (f & TEXTURE) s += "#define TEXTURE 1\n";
  if (f & VERTEX_COLOR) s += "#define VERTEX_COLOR 1\n";
  if (f & EMISSION) s += "#define EMISSION 1\n";
  // FOG switches fog on, and FOG_EXP or FOG_EXP2 only choose its curve: without FOG they do
  // nothing, and FOG_EXP2 wins if both are set. With FOG alone the curve is linear: start 10, end
  // 30 and distance 15 keep (30 - 15) / 20 = 0.75 of the surface's colour.
  if (f & FOG) s += "#define FOG 1\n";
  if (f & FOG_EXP) s += "#define FOG_EXP 1\n";
  if (f & FOG_EXP2) s += "#define FOG_EXP2 1\n";
  if (f & WORLD_SPACE) s += "#define WORLD_SPACE 1\n";
  if (f & ALPHA_TEST) s += "#define ALPHA_TEST 1\n";
  if (f & LIQUID) s += "#define LIQUID 1\n";
  if (f & UNIFORM_TINT) s += "#define UNIFORM_TINT 1\n";
  // Fog per vertex is a request that is dropped unless the other flags allow it. It needs FOG,
  // which defines FogKeep, and it cannot go with LIQUID, whose fragment code reads the vWorldPos
  // that this variant no longer passes on.
  if ((f & VERTEX_FOG) && (f & FOG) && (f & WORLD_SPACE) && !(f & LIQUID))
    s += "#define VERTEX_FOG 1\n";
  return s;
}
// The share of a surface's colour that the fog leaves at a distance.
const char* const FOG_KEEP = R"(
#ifdef FOG
uniform vec3 uCameraPos;
uniform vec3 uFogParams;  // start, end, density
float FogKeep(vec3 worldPos) {
  float dist = length(worldPos - uCameraPos);
#if defined(FOG_EXP2)
  return exp(-(uFogParams.z * dist) * (uFogParams.z * dist));
#elif defined(FOG_EXP)
  return exp(-uFogParams.z * dist);
#else
  return clamp((uFogParams.y - dist) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
#endif
}
#endif
)";
}  // namespace

// Lighting and fog per pixel: fog over a large ground quad is not linear across it. (On the
// software rasteriser each varying and each instruction counts: small props cover few pixels,
// but every triangle is shaded in whole 4x4 blocks.)
std::string MeshVertex(unsigned f) {
  // With WORLD_SPACE the positions and normals are taken as already placed and the instance
  // matrices are not read; LIQUID needs the model matrix, so the two cannot be combined. With
  // UNIFORM_TINT, iTint is not read either, and a tint has to arrive in uColor. The liquid's half
  // height adds up how far each local axis reaches along world y: half sizes (1, 2, 1) give 2
  // upright and 1 when tipped a quarter turn about z.
  return Header(f) + FOG_KEEP + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iTint;
uniform mat4 uViewProj;
uniform vec4 uMainTexST;
#ifdef VERTEX_FOG
out vec4 vNormalFog;  // xyz the normal, w the fog's keep
#else
out vec3 vWorldPos;
out vec3 vNormal;
#endif
#ifdef VERTEX_COLOR
out vec4 vColor;
#elif !defined(UNIFORM_TINT)
flat out vec4 vColor;  // the object's tint, the same at each of its vertices: not interpolated
#endif
#ifdef TEXTURE
out vec2 vUv;
#endif
#ifdef LIQUID
uniform vec3 uLiquidCenter;  // the mesh's bounds, local space
uniform vec3 uLiquidExtent;  // half size
flat out vec3 vLiquidCenter;
flat out float vLiquidHalfHeight;
#endif
void main() {
#ifdef WORLD_SPACE
  vec4 world = vec4(aPosition, 1.0);
  vec3 normal = aNormal;
#else
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 normal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
#endif
#ifdef VERTEX_FOG
  vNormalFog = vec4(normal, FogKeep(world.xyz));
#else
  vNormal = normal;
  vWorldPos = world.xyz;
#endif
#ifdef LIQUID
  // The container's vertical reach in the world, so a tilted container keeps its level.
  vLiquidCenter = (model * vec4(uLiquidCenter, 1.0)).xyz;
  vLiquidHalfHeight = abs(model[0].y) * uLiquidExtent.x + abs(model[1].y) * uLiquidExtent.y +
                      abs(model[2].y) * uLiquidExtent.z;
#endif
#if defined(VERTEX_COLOR) && defined(UNIFORM_TINT)
  vColor = aColor;
#elif defined(VERTEX_COLOR)
  vColor = iTint * aColor;
#elif !defined(UNIFORM_TINT)
  vColor = iTint;
#endif
#ifdef TEXTURE
  vUv = aUv * uMainTexST.xy + uMainTexST.zw;
#endif
  gl_Position = uViewProj * world;
}
)";
}

// Order matters in the body: cut-away fragments go first, then light, then emission, which light
// does not scale, and fog last, so that it covers them all. Alpha passes through light and fog
// unchanged. FOG_KEEP already declares uCameraPos when FOG is set, hence the #ifndef around the
// second declaration.
std::string MeshFragment(unsigned f) {
  // With its centre at y 3 and half height 2, a liquid filled to 0.25 has its surface at 3 - 0.5 *
  // 2 = 2. A foam width of 0.1 then gives a band of 0.4: full foam down to 0.22 below the surface,
  // none from 0.4 on. The light's wrap gives a surface side-on to it 0.25 / 1.25 = 0.2 of its
  // colour, and nothing once the dot product falls to -0.25.
  return Header(f) + FOG_KEEP + R"(
#ifdef VERTEX_FOG
in vec4 vNormalFog;
#define vNormal vNormalFog.xyz
#else
in vec3 vWorldPos;
in vec3 vNormal;
#endif
#ifdef VERTEX_COLOR
in vec4 vColor;
#elif !defined(UNIFORM_TINT)
flat in vec4 vColor;
#endif
#ifdef TEXTURE
in vec2 vUv;
uniform sampler2D uMainTex;
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uCutoff;
#ifndef FOG
uniform vec3 uCameraPos;
#endif
uniform vec3 uLightDir;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
#ifdef LIQUID
flat in vec3 vLiquidCenter;
flat in float vLiquidHalfHeight;
uniform vec4 uTopColor;
uniform float uFill;     // 0 empty .. 1 full
uniform vec2 uWobble;    // surface slope along world x and z
uniform float uTexAlpha;
uniform float uFoamWidth;  // fraction of the container's height
#endif
out vec4 fragColor;
void main() {
#if defined(UNIFORM_TINT) && !defined(VERTEX_COLOR)
  vec4 base = uColor;
#else
  vec4 base = uColor * vColor;
#endif
#ifdef LIQUID
  // A plane through the container's centre line at the fill height, sloped by the slosh;
  // everything above it is cut away. Through the cut one sees the inside of the far wall:
  // those back faces are drawn as the flat top of the liquid.
  float surfaceY = vLiquidCenter.y + (uFill * 2.0 - 1.0) * vLiquidHalfHeight;
  float height = surfaceY + dot(vWorldPos.xz - vLiquidCenter.xz, uWobble);
  float below = height - vWorldPos.y;
  if (uFill <= 0.0 || below < 0.0) discard;
#ifdef TEXTURE
  base.rgb *= mix(vec3(1.0), texture(uMainTex, vUv).rgb, uTexAlpha);
#endif
  bool top = !gl_FrontFacing || normalize(vNormal).y > 0.9;
  vec3 foam = mix(uTopColor.rgb, vec3(1.0), 0.45);
  float foamBand = max(uFoamWidth * 2.0 * vLiquidHalfHeight, 1e-4);
  if (top) base.rgb = uTopColor.rgb;
  else base.rgb = mix(base.rgb, foam, 1.0 - smoothstep(0.55 * foamBand, foamBand, below));
#elif defined(TEXTURE)
  base *= texture(uMainTex, vUv);
#endif
#ifdef ALPHA_TEST
  if (base.a < uCutoff) discard;
#endif
  vec3 rgb = base.rgb;
#ifdef LIT
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
#ifdef LIQUID
  if (top) n = normalize(vec3(-uWobble.x, 1.0, -uWobble.y));
#endif
  // Ambient from three colours by how much the surface faces up or down.
  vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y)
                            : mix(uAmbientEquator, uAmbientGround, -n.y);
  // Lambert softened by a little wrap, so shadowed sides do not go flat black.
  const float WRAP = 0.25;
  float diffuse = max((dot(n, uLightDir) + WRAP) / (1.0 + WRAP), 0.0);
  rgb *= ambient + uLightColor * diffuse;
#ifdef LIQUID
  // The top faces the sky and the sun at once: half-lit, it keeps the colour it was given.
  if (top) rgb = mix(base.rgb, rgb, 0.5);
  // A little rim light on the sides reads as a wet, curved surface.
  if (!top) rgb += vec3(0.18) * pow(1.0 - abs(dot(n, normalize(uCameraPos - vWorldPos))), 3.0);
#endif
#endif
#ifdef EMISSION
  rgb += uEmission;
#endif
#if defined(VERTEX_FOG)
  rgb = mix(uFogColor, rgb, vNormalFog.w);
#elif defined(FOG)
  rgb = mix(uFogColor, rgb, FogKeep(vWorldPos));
#endif
  fragColor = vec4(rgb, base.a);
}
)";
}

std::string UiVertex(bool flatColor) {
  // FLAT_COLOR takes one vertex's colour for the whole triangle, so it suits only triangles whose
  // corners share a colour. Adding 0.5 before the cast rounds the mode, so a float just under 1
  // still reads as 1. Pixel y grows downwards, so y = 0 lands on clip y = 1, the top.
  return std::string("#version 300 es\n") + (flatColor ? "#define FLAT_COLOR 1\n" : "") + R"(
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;  // 0 texture colour, 1 coverage in red, 2 no texture
uniform vec2 uScreenSize;
out vec2 vUv;
#ifdef FLAT_COLOR
flat out vec4 vColor;
#else
out vec4 vColor;
#endif
flat out int vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
}
)";
}

std::string UiFragment(bool flatColor) {
  return UiFragment(flatColor, false);
}

std::string UiFragment(bool flatColor, bool premultiplied) {
  // In mode 1 the texture's red scales only the alpha: 0.8 with red 0.5 gives 0.4. The
  // premultiplied variant then scales the colour by that final alpha, so it needs a blend that
  // does not multiply by source alpha again.
  return std::string("#version 300 es\n") + (flatColor ? "#define FLAT_COLOR 1\n" : "") +
         (premultiplied ? "#define PREMULTIPLIED 1\n" : "") + R"(
precision highp float;
in vec2 vUv;
#ifdef FLAT_COLOR
flat in vec4 vColor;
#else
in vec4 vColor;
#endif
flat in int vMode;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  // Plain quads and text share draws with textured ones: the mode says how to read the texture.
  if (vMode == 2) {
    fragColor = vColor;
  } else {
    vec4 t = texture(uTex, vUv);
    fragColor = vMode == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
  }
#ifdef PREMULTIPLIED
  fragColor.rgb *= fragColor.a;
#endif
}
)";
}

// Takes no varyings, so the vertex stage only has to cover the window. A layer smaller than the
// target would be fetched out of bounds.
const char* const UI_LAYER_FRAGMENT = R"(#version 300 es
precision highp float;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  // The layer has the window's size and orientation: one texel per pixel, nothing filtered.
  fragColor = texelFetch(uTex, ivec2(gl_FragCoord.xy), 0);
}
)";

// Expects four vertices per instance, drawn as a strip: ids 0 to 3 give (-1,-1), (1,-1), (-1,1)
// and (1,1). Unrotated, a size of (2, 1) puts the last one 1 to the right and 0.5 up from the
// centre. vCorner keeps the unrotated corner, so the shape turns with its quad.
const char* const BILLBOARD_VERTEX = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 iPosition;
layout(location = 1) in vec2 iSize;
layout(location = 2) in float iRotation;
layout(location = 3) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  // Four corners of a strip from the vertex id: no vertex buffer for the quad itself.
  vec2 c = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
  vCorner = c;
  vColor = iColor;
  float a = radians(iRotation);
  vec2 r = vec2(c.x * cos(a) - c.y * sin(a), c.x * sin(a) + c.y * cos(a)) * iSize * 0.5;
  vec3 world = iPosition + uCameraRight * r.x + uCameraUp * r.y;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Takes corners already placed in the world and passes on the same varyings as BILLBOARD_VERTEX,
// so BillboardFragment links with either. aCorner must hold the same -1 to 1 corners, since the
// shapes are worked out from it.
const char* const BILLBOARD_PLACED_VERTEX = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

std::string BillboardFragment(int shape) {
  // The shape is fixed when the shader is compiled, so each one needs its own program. 0 is a disc
  // that fades from its centre, with alpha 0.5 at half radius; 2 is a five-pointed star whose edge
  // swings between 0.42 and 0.97, with one tip straight up; 3 is a heart, where v is negative
  // inside the curve; other numbers fill the whole quad. Discarding nearly clear fragments also
  // keeps them from writing depth.
  return "#version 300 es\n#define SHAPE " + std::to_string(shape) + "\n" + R"(
precision highp float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec2 c = vCorner;
  float r = length(c);
  float a = 1.0;
#if SHAPE == 0
  a = 1.0 - smoothstep(0.0, 1.0, r);
#elif SHAPE == 2
  float ang = atan(c.y, c.x) - 1.5707963;
  float edge = 0.42 + 0.55 * pow(abs(cos(2.5 * ang)), 3.0);
  a = 1.0 - smoothstep(edge - 0.06, edge, r);
#elif SHAPE == 3
  vec2 p = vec2(c.x, c.y + 0.1) * 1.25;
  float q = p.x * p.x + p.y * p.y - 1.0;
  float v = q * q * q - p.x * p.x * p.y * p.y * p.y;
  a = 1.0 - smoothstep(-0.02, 0.02, v);
#endif
  fragColor = vec4(vColor.rgb, vColor.a * a);
  if (fragColor.a <= 0.002) discard;
}
)";
}

// Draw three vertices: they land on (-1,-1), (3,-1) and (-1,3), and what sticks out is clipped, so
// there is no diagonal seam. At the bottom edge v is 1 with uFlipY set and 0 without.
const char* const COPY_VERTEX = R"(#version 300 es
precision highp float;
uniform int uFlipY;
out vec2 vUv;
void main() {
  // One triangle covering the screen.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  // Texture row 0 is the image's top; the window's row 0 is its bottom.
  vUv = vec2(p.x * 0.5 + 0.5, uFlipY != 0 ? 0.5 - p.y * 0.5 : p.y * 0.5 + 0.5);
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Scale comes before offset: uMainTexST of (0.5, 1, 0.5, 0) shows the right half of the source.
// (1, 1, 0, 0) with a white uColor is a plain copy.
const char* const COPY_FRAGMENT = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec4 uMainTexST;
out vec4 fragColor;
void main() {
  fragColor = texture(uMainTex, vUv * uMainTexST.xy + uMainTexST.zw) * uColor;
}
)";

// Turns each pixel's depth back into a world position, then fogs it by distance and height. Fog is
// full at or below the height and gone one falloff above it: with height 2 and falloff 4, a point
// at y = 4 gets (2 + 4 - 4) / 4 = 0.5. Distance counts only beyond start, and the fog colour's
// alpha caps the total. uInvViewProj must be the inverse of the matrix the depth was drawn with,
// or the positions come out wrong.
const char* const HEIGHT_FOG_FRAGMENT = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform highp sampler2D uDepthTex;
uniform int uHasDepth;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec4 uFogParams;  // height, falloff, density, start
out vec4 fragColor;
void main() {
  vec4 src = texture(uMainTex, vUv);
  float d = texture(uDepthTex, vUv).r;
  // Where nothing was drawn there is no distance to fog over.
  if (uHasDepth == 0 || d >= 1.0) {
    fragColor = src;
    return;
  }
  // vUv runs from the image's top; clip y runs up.
  vec4 w = uInvViewProj * vec4(vUv.x * 2.0 - 1.0, 1.0 - vUv.y * 2.0, d * 2.0 - 1.0, 1.0);
  vec3 world = w.xyz / w.w;
  float dist = max(length(world - uCameraPos) - uFogParams.w, 0.0);
  float falloff = max(uFogParams.y, 1e-4);
  float low = clamp((uFogParams.x + falloff - world.y) / falloff, 0.0, 1.0);
  float amount = low * (1.0 - exp(-max(uFogParams.z, 0.0) * dist)) * uFogColor.a;
  fragColor = vec4(mix(src.rgb, uFogColor.rgb, amount), src.a);
}
)";

}  // namespace eng::ShaderSources
