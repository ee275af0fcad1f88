#include "engine/render/ShaderSources.h"

namespace eng::ShaderSources {

namespace {
std::string Header(unsigned f) {
  std::string s = "#version 300 es\nprecision highp float;\n";
  if (f & LIT) s += "#define LIT 1\n";
  if (f & TEXTURE) s += "#define TEXTURE 1\n";
  if (f & VERTEX_COLOR) s += "#define VERTEX_COLOR 1\n";
  if (f & EMISSION) s += "#define EMISSION 1\n";
  if (f & FOG) s += "#define FOG 1\n";
  if (f & ALPHA_TEST) s += "#define ALPHA_TEST 1\n";
  return s;
}
}  // namespace

// Lighting and fog per pixel: fog over a large ground quad is not linear across it. (On the
// software rasteriser the cost is in the geometry pipeline, not in these shaders.)
std::string MeshVertex(unsigned f) {
  return Header(f) + R"(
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
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColor;
#ifdef TEXTURE
out vec2 vUv;
#endif
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
  vColor = iTint;
#ifdef VERTEX_COLOR
  vColor *= aColor;
#endif
#ifdef TEXTURE
  vUv = aUv * uMainTexST.xy + uMainTexST.zw;
#endif
  gl_Position = uViewProj * world;
}
)";
}

std::string MeshFragment(unsigned f) {
  return Header(f) + R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
#ifdef TEXTURE
in vec2 vUv;
uniform sampler2D uMainTex;
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uCutoff;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uFogMode;  // 0 linear, 1 exp, 2 exp2
uniform vec3 uFogColor;
uniform vec3 uFogParams;  // start, end, density
out vec4 fragColor;
void main() {
  vec4 base = uColor * vColor;
#ifdef TEXTURE
  base *= texture(uMainTex, vUv);
#endif
#ifdef ALPHA_TEST
  if (base.a < uCutoff) discard;
#endif
  vec3 rgb = base.rgb;
#ifdef LIT
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  // Ambient from three colours by how much the surface faces up or down.
  vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y)
                            : mix(uAmbientEquator, uAmbientGround, -n.y);
  // Lambert softened by a little wrap, so shadowed sides do not go flat black.
  const float WRAP = 0.25;
  float diffuse = max((dot(n, uLightDir) + WRAP) / (1.0 + WRAP), 0.0);
  rgb *= ambient + uLightColor * diffuse;
#endif
#ifdef EMISSION
  rgb += uEmission;
#endif
#ifdef FOG
  float dist = length(vWorldPos - uCameraPos);
  float keep;
  if (uFogMode == 0) keep = clamp((uFogParams.y - dist) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
  else if (uFogMode == 1) keep = exp(-uFogParams.z * dist);
  else keep = exp(-(uFogParams.z * dist) * (uFogParams.z * dist));
  rgb = mix(uFogColor, rgb, keep);
#endif
  fragColor = vec4(rgb, base.a);
}
)";
}

const char* const UI_VERTEX = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;  // 0 texture colour, 1 coverage in red, 2 no texture
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
}
)";

const char* const UI_FRAGMENT = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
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
}
)";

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

const char* const BILLBOARD_FRAGMENT = R"(#version 300 es
precision highp float;
in vec2 vCorner;
in vec4 vColor;
uniform int uShape;  // 0 soft disc, 1 square, 2 star, 3 heart
out vec4 fragColor;
void main() {
  vec2 c = vCorner;
  float r = length(c);
  float a = 1.0;
  if (uShape == 0) {
    a = 1.0 - smoothstep(0.0, 1.0, r);
  } else if (uShape == 2) {
    float ang = atan(c.y, c.x) - 1.5707963;
    float edge = 0.42 + 0.55 * pow(abs(cos(2.5 * ang)), 3.0);
    a = 1.0 - smoothstep(edge - 0.06, edge, r);
  } else if (uShape == 3) {
    vec2 p = vec2(c.x, c.y + 0.1) * 1.25;
    float q = p.x * p.x + p.y * p.y - 1.0;
    float v = q * q * q - p.x * p.x * p.y * p.y * p.y;
    a = 1.0 - smoothstep(-0.02, 0.02, v);
  }
  fragColor = vec4(vColor.rgb, vColor.a * a);
  if (fragColor.a <= 0.002) discard;
}
)";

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

}  // namespace eng::ShaderSources
