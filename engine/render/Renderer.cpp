#include "engine/render/Renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "engine/render/Billboards.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Ribbon.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

// Mesh vertices as the GPU reads them.
struct GpuVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  uint8_t color[4];
};

// Per-instance values of a mesh draw.
struct Instance {
  Mat4 model;
  Mat3 normal;
  Vec4 tint;
};
static_assert(sizeof(Instance) == 116);

constexpr int MESH_GC_FRAMES = 300;

struct MeshProgram {
  GLuint id = 0;
  GLint viewProj, mainTexST, color, emission, mainTex, cutoff, cameraPos, lightDir, lightColor,
      ambientSky, ambientEquator, ambientGround, fogMode, fogColor, fogParams;
  uint64_t passStamp = 0;
};

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  uint64_t version = 0;
  size_t vertexBytes = 0, indexBytes = 0;
  int64_t lastUsed = 0;
  bool shortIndices = false;  // 16-bit indices when every vertex fits
  bool hasColors = false;
};

struct GpuTexture {
  std::weak_ptr<Texture> owner;
  GLuint tex = 0;
  int width = 0, height = 0;
};

struct GpuTarget {
  std::weak_ptr<RenderTexture> owner;
  const Texture* colour = nullptr;
  GLuint fbo = 0, tex = 0, depth = 0;
};

// One thing to draw in a camera pass.
struct Item {
  const Mesh* mesh;
  SubMesh sub;
  const Material* material;
  const std::shared_ptr<Texture>* texture;  // overrides the material's _MainTex when set
  unsigned features;
  Mat4 model;
  Vec4 tint;
  float distance;
  int sortingOrder;
  bool noCull;
};

std::string Rewrite(std::string src, bool desktop) {
  if (!desktop) return src;
  const std::string es = "#version 300 es";
  auto pos = src.find(es);
  if (pos != std::string::npos) src.replace(pos, es.size(), "#version 330 core");
  return src;
}

GLuint Compile(GLenum type, const std::string& src, std::string* error) {
  GLuint s = glCreateShader(type);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    if (error) *error = std::string("shader compile failed: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint Link(const std::string& vs, const std::string& fs, bool desktop, std::string* error) {
  GLuint v = Compile(GL_VERTEX_SHADER, Rewrite(vs, desktop), error);
  if (!v) return 0;
  GLuint f = Compile(GL_FRAGMENT_SHADER, Rewrite(fs, desktop), error);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    if (error) *error = std::string("shader link failed: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

unsigned BaseFeatures(const std::string& shader) {
  using namespace ShaderSources;
  if (shader == Shaders::UNLIT) return 0;
  if (shader == Shaders::VERTEX_COLOR) return VERTEX_COLOR;
  if (shader == Shaders::LIT_VERTEX_COLOR) return LIT | VERTEX_COLOR;
  return LIT;
}

// Frustum planes (a, b, c, d with the normal pointing inside) of a view-projection matrix.
void FrustumPlanes(const Mat4& m, Vec4 planes[6]) {
  const Mat4 t = glm::transpose(m);
  planes[0] = t[3] + t[0];
  planes[1] = t[3] - t[0];
  planes[2] = t[3] + t[1];
  planes[3] = t[3] - t[1];
  planes[4] = t[3] + t[2];
  planes[5] = t[3] - t[2];
  for (int i = 0; i < 6; ++i) planes[i] /= glm::length(Vec3(planes[i]));
}

bool SphereVisible(const Vec4 planes[6], const Vec3& c, float r) {
  for (int i = 0; i < 6; ++i)
    if (glm::dot(Vec3(planes[i]), c) + planes[i].w < -r) return false;
  return true;
}

uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

struct Renderer::Impl {
  bool ready = false;
  bool desktop = false;
  bool instancing = true;
  std::unordered_map<unsigned, MeshProgram> meshPrograms;
  GLuint uiProgram = 0, billboardProgram = 0, copyProgram = 0;
  GLint uiScreen = -1, uiTex = -1;
  GLuint uiModeVbo = 0;
  std::vector<float> uiModes;
  GLint bbViewProj = -1, bbRight = -1, bbUp = -1, bbShape = -1;
  GLint cpFlip = -1, cpTex = -1, cpColor = -1, cpST = -1;
  GLuint instanceVbo = 0;
  size_t instanceBytes = 0;
  GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
  GLuint bbVao = 0, bbVbo = 0;
  GLuint emptyVao = 0;
  GLuint whiteTex = 0;
  std::unordered_map<const Mesh*, GpuMesh> meshes;
  std::unordered_map<const Texture*, GpuTexture> textures;
  std::unordered_map<const RenderTexture*, GpuTarget> targets;
  int64_t frame = 0;
  uint64_t passStamp = 0;
  Stats stats;
  std::string error;

  // Per-pass state.
  std::vector<Item> opaque, transparent;
  std::vector<Instance> instances;
  std::vector<std::unique_ptr<Mesh>> ribbons;
  size_t ribbonsUsed = 0;
  std::vector<RibbonPoint> ribbonPoints;
  std::vector<Billboard> billboards;
  std::shared_ptr<Mesh> quad;
  std::shared_ptr<Material> lineMaterial, spriteMaterial, copyMaterial;
  Mat4 viewProj{1.0f};
  Vec3 cameraPos{0.0f};
  bool flipped = false;
  Vec3 lightDir{0.0f, 1.0f, 0.0f};
  Vec3 lightColor{0.0f};

  ~Impl() { Release(); }

  bool Init(std::string* err) {
    if (ready) return true;
    // Any GL call without a current context would crash inside the driver's dispatch.
    if (!SDL_GL_GetCurrentContext()) {
      error = "no current GL context";
      if (err) *err = error;
      return false;
    }
    desktop = epoxy_is_desktop_gl();
    // Software rasterisers run instanced draws slower than plain ones (measured on llvmpipe:
    // about 1.5x for the same triangles), so they get one draw per object.
    const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = rendererName ? rendererName : "";
    instancing = name.find("llvmpipe") == std::string::npos &&
                 name.find("softpipe") == std::string::npos &&
                 name.find("SwiftShader") == std::string::npos;
    std::string e;
    uiProgram = Link(ShaderSources::UI_VERTEX, ShaderSources::UI_FRAGMENT, desktop, &e);
    billboardProgram = uiProgram ? Link(ShaderSources::BILLBOARD_VERTEX,
                                        ShaderSources::BILLBOARD_FRAGMENT, desktop, &e)
                                 : 0;
    copyProgram = billboardProgram
                      ? Link(ShaderSources::COPY_VERTEX, ShaderSources::COPY_FRAGMENT, desktop, &e)
                      : 0;
    if (!copyProgram || !Program(ShaderSources::LIT, &e)) {
      error = e;
      if (err) *err = e;
      return false;
    }
    uiScreen = glGetUniformLocation(uiProgram, "uScreenSize");
    uiTex = glGetUniformLocation(uiProgram, "uTex");
    bbViewProj = glGetUniformLocation(billboardProgram, "uViewProj");
    bbRight = glGetUniformLocation(billboardProgram, "uCameraRight");
    bbUp = glGetUniformLocation(billboardProgram, "uCameraUp");
    bbShape = glGetUniformLocation(billboardProgram, "uShape");
    cpFlip = glGetUniformLocation(copyProgram, "uFlipY");
    cpTex = glGetUniformLocation(copyProgram, "uMainTex");
    cpColor = glGetUniformLocation(copyProgram, "uColor");
    cpST = glGetUniformLocation(copyProgram, "uMainTexST");

    glGenBuffers(1, &instanceVbo);
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glGenBuffers(1, &uiIbo);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glGenBuffers(1, &uiModeVbo);
    glBindBuffer(GL_ARRAY_BUFFER, uiModeVbo);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    glGenVertexArrays(1, &bbVao);
    glGenBuffers(1, &bbVbo);
    glBindVertexArray(bbVao);
    glBindBuffer(GL_ARRAY_BUFFER, bbVbo);
    for (GLuint i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(i);
      glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTex);
    glBindTexture(GL_TEXTURE_2D, whiteTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    quad = Primitives::Quad(1.0f, 1.0f);
    lineMaterial = Material::Create(Shaders::VERTEX_COLOR);
    lineMaterial->renderQueue = RenderQueue::TRANSPARENT;
    lineMaterial->doubleSided = true;
    spriteMaterial = Material::Create(Shaders::UNLIT);
    spriteMaterial->renderQueue = RenderQueue::TRANSPARENT;
    spriteMaterial->doubleSided = true;
    copyMaterial = Material::Create(Shaders::COPY);
    ready = true;
    return true;
  }

  void Release() {
    if (!ready) return;
    for (auto& [k, p] : meshPrograms) glDeleteProgram(p.id);
    meshPrograms.clear();
    glDeleteProgram(uiProgram);
    glDeleteProgram(billboardProgram);
    glDeleteProgram(copyProgram);
    for (auto& [k, m] : meshes) DeleteMesh(m);
    meshes.clear();
    for (auto& [k, t] : textures) glDeleteTextures(1, &t.tex);
    textures.clear();
    for (auto& [k, t] : targets) DeleteTarget(t);
    targets.clear();
    GLuint buffers[] = {instanceVbo, uiVbo, uiIbo, uiModeVbo, bbVbo};
    glDeleteBuffers(5, buffers);
    GLuint vaos[] = {uiVao, bbVao, emptyVao};
    glDeleteVertexArrays(3, vaos);
    glDeleteTextures(1, &whiteTex);
    ready = false;
  }

  static void DeleteMesh(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  static void DeleteTarget(GpuTarget& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.tex);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  }

  MeshProgram* Program(unsigned features, std::string* err = nullptr) {
    auto it = meshPrograms.find(features);
    if (it != meshPrograms.end()) return &it->second;
    std::string e;
    GLuint id = Link(ShaderSources::MeshVertex(features), ShaderSources::MeshFragment(features),
                     desktop, &e);
    if (!id) {
      if (err) *err = e;
      error = e;
      return nullptr;
    }
    MeshProgram p;
    p.id = id;
    auto loc = [&](const char* n) { return glGetUniformLocation(id, n); };
    p.viewProj = loc("uViewProj");
    p.mainTexST = loc("uMainTexST");
    p.color = loc("uColor");
    p.emission = loc("uEmission");
    p.mainTex = loc("uMainTex");
    p.cutoff = loc("uCutoff");
    p.cameraPos = loc("uCameraPos");
    p.lightDir = loc("uLightDir");
    p.lightColor = loc("uLightColor");
    p.ambientSky = loc("uAmbientSky");
    p.ambientEquator = loc("uAmbientEquator");
    p.ambientGround = loc("uAmbientGround");
    p.fogMode = loc("uFogMode");
    p.fogColor = loc("uFogColor");
    p.fogParams = loc("uFogParams");
    return &meshPrograms.emplace(features, p).first->second;
  }

  // Uploads a mesh when it is new or changed; returns its vertex array.
  GpuMesh* Upload(const Mesh& mesh) {
    GpuMesh& g = meshes[&mesh];
    g.lastUsed = frame;
    if (g.vao && g.version == mesh.version()) return &g;
    if (!g.vao) {
      glGenVertexArrays(1, &g.vao);
      glGenBuffers(1, &g.vbo);
      glGenBuffers(1, &g.ibo);
      glBindVertexArray(g.vao);
      glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
      glEnableVertexAttribArray(0);
      glEnableVertexAttribArray(1);
      glEnableVertexAttribArray(2);
      glEnableVertexAttribArray(3);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                            reinterpret_cast<void*>(offsetof(GpuVertex, position)));
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                            reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                            reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
      glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                            reinterpret_cast<void*>(offsetof(GpuVertex, color)));
      for (GLuint i = 4; i <= 11; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
      }
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    } else {
      glBindVertexArray(g.vao);
    }
    std::vector<GpuVertex> verts(mesh.positions.size());
    for (size_t i = 0; i < verts.size(); ++i) {
      GpuVertex& v = verts[i];
      v.position = mesh.positions[i];
      v.normal = i < mesh.normals.size() ? mesh.normals[i] : VEC3_UP;
      v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0.0f);
      const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color(1.0f);
      v.color[0] = ToByte(c.r);
      v.color[1] = ToByte(c.g);
      v.color[2] = ToByte(c.b);
      v.color[3] = ToByte(c.a);
    }
    const GLenum usage = mesh.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(GpuVertex), verts.data(), usage);
    g.shortIndices = mesh.positions.size() <= 65536;
    if (g.shortIndices) {
      std::vector<uint16_t> shorts(mesh.indices.begin(), mesh.indices.end());
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, shorts.size() * sizeof(uint16_t), shorts.data(), usage);
    } else {
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t),
                   mesh.indices.data(), usage);
    }
    // Without colours the attribute is a constant white: nothing to fetch per vertex.
    g.hasColors = !mesh.colors.empty();
    if (g.hasColors)
      glEnableVertexAttribArray(3);
    else
      glDisableVertexAttribArray(3);
    g.version = mesh.version();
    return &g;
  }

  // Binds a texture to unit 0, uploading what changed since the last draw.
  void BindTexture(const std::shared_ptr<Texture>& tex) {
    glActiveTexture(GL_TEXTURE0);
    if (!tex) {
      glBindTexture(GL_TEXTURE_2D, whiteTex);
      return;
    }
    auto it = textures.find(tex.get());
    if (it != textures.end() && it->second.owner.lock() != tex) {
      glDeleteTextures(1, &it->second.tex);
      textures.erase(it);
      it = textures.end();
    }
    if (tex->gpuOnly) {
      glBindTexture(GL_TEXTURE_2D, it != textures.end() ? it->second.tex : whiteTex);
      return;
    }
    const int w = tex->width(), h = tex->height();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (it == textures.end() || it->second.width != w || it->second.height != h) {
      GpuTexture g;
      g.owner = tex;
      g.width = w;
      g.height = h;
      if (it != textures.end()) {
        g.tex = it->second.tex;
      } else {
        glGenTextures(1, &g.tex);
      }
      glBindTexture(GL_TEXTURE_2D, g.tex);
      glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
      glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
      glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   tex->pixels().data());
      stats.texelsUploaded += static_cast<long>(w) * h;
      textures[tex.get()] = g;
      tex->ClearDirty();
    } else {
      glBindTexture(GL_TEXTURE_2D, it->second.tex);
      const Texture::DirtyRect& d = tex->dirty();
      if (!d.Empty()) {
        // Only the touched rectangle goes up: painting touches a few rows at a time.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, d.x0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, d.y0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0, GL_RGBA,
                        GL_UNSIGNED_BYTE, tex->pixels().data());
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        stats.texelsUploaded += static_cast<long>(d.x1 - d.x0) * (d.y1 - d.y0);
        tex->ClearDirty();
      }
    }
    const GLint filter = tex->linearFilter ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = tex->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }

  GpuTarget* Target(const std::shared_ptr<RenderTexture>& rt) {
    auto it = targets.find(rt.get());
    if (it != targets.end() &&
        (it->second.owner.lock() != rt || it->second.colour != rt->texture().get())) {
      textures.erase(it->second.colour);
      DeleteTarget(it->second);
      targets.erase(it);
      it = targets.end();
    }
    if (it != targets.end()) return &it->second;
    GpuTarget t;
    t.owner = rt;
    t.colour = rt->texture().get();
    glGenTextures(1, &t.tex);
    glBindTexture(GL_TEXTURE_2D, t.tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt->Width(), rt->Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.tex, 0);
    if (rt->hasDepth()) {
      glGenRenderbuffers(1, &t.depth);
      glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, rt->Width(), rt->Height());
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    GpuTexture g;
    g.owner = rt->texture();
    g.tex = t.tex;
    g.width = rt->Width();
    g.height = rt->Height();
    textures[t.colour] = g;
    return &targets.emplace(rt.get(), t).first->second;
  }

  // Binds the window (null) or a target for drawing; targets are drawn upside down so that
  // their row 0 is the image's top, like every CPU texture.
  void BindTarget(const std::shared_ptr<RenderTexture>& rt) {
    if (rt) {
      glBindFramebuffer(GL_FRAMEBUFFER, Target(rt)->fbo);
      flipped = true;
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      flipped = false;
    }
  }

  void CollectGarbage() {
    for (auto it = meshes.begin(); it != meshes.end();)
      if (frame - it->second.lastUsed > MESH_GC_FRAMES) {
        DeleteMesh(it->second);
        it = meshes.erase(it);
      } else {
        ++it;
      }
    for (auto it = targets.begin(); it != targets.end();)
      if (it->second.owner.expired()) {
        textures.erase(it->second.colour);
        DeleteTarget(it->second);
        it = targets.erase(it);
      } else {
        ++it;
      }
    for (auto it = textures.begin(); it != textures.end();)
      if (it->second.owner.expired()) {
        glDeleteTextures(1, &it->second.tex);
        it = textures.erase(it);
      } else {
        ++it;
      }
  }

  void UseMeshProgram(MeshProgram& p) {
    glUseProgram(p.id);
    if (p.passStamp == passStamp) return;
    p.passStamp = passStamp;
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(cameraPos));
    glUniform3fv(p.lightDir, 1, glm::value_ptr(lightDir));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(lightColor));
    const float k = RenderSettings::ambientIntensity;
    Vec3 sky = Vec3(RenderSettings::ambientSkyColor) * k;
    Vec3 equator = Vec3(RenderSettings::ambientEquatorColor) * k;
    Vec3 ground = Vec3(RenderSettings::ambientGroundColor) * k;
    if (RenderSettings::ambientMode == AmbientMode::Flat) equator = ground = sky;
    glUniform3fv(p.ambientSky, 1, glm::value_ptr(sky));
    glUniform3fv(p.ambientEquator, 1, glm::value_ptr(equator));
    glUniform3fv(p.ambientGround, 1, glm::value_ptr(ground));
    glUniform1i(p.fogMode, static_cast<int>(RenderSettings::fogMode));
    glUniform3fv(p.fogColor, 1, glm::value_ptr(Vec3(RenderSettings::fogColor)));
    glUniform3f(p.fogParams, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                RenderSettings::fogDensity);
    glUniform1i(p.mainTex, 0);
  }

  unsigned Features(const Material& m, bool hasTexture) const {
    using namespace ShaderSources;
    unsigned f = BaseFeatures(m.shader);
    if (hasTexture) f |= TEXTURE;
    if (m.IsKeywordEnabled("_EMISSION")) f |= EMISSION;
    if (RenderSettings::fog) f |= FOG;
    if (m.renderQueue == RenderQueue::ALPHA_TEST) f |= ALPHA_TEST;
    return f;
  }

  void AddItem(const Mesh* mesh, size_t subIndex, const Material* mat,
               const std::shared_ptr<Texture>* texOverride, const Mat4& model, const Vec4& tint,
               int sortingOrder, bool forceTransparent) {
    const bool hasTex =
        texOverride ? static_cast<bool>(*texOverride) : mat->mainTexture() != nullptr;
    Item it{mesh,
            mesh->GetSubMesh(subIndex),
            mat,
            texOverride,
            Features(*mat, hasTex),
            model,
            tint,
            glm::length(Vec3(model[3]) - cameraPos),
            sortingOrder,
            mat->doubleSided};
    if (mat->IsTransparent() || forceTransparent)
      transparent.push_back(it);
    else
      opaque.push_back(it);
  }

  Mesh& NextRibbon() {
    if (ribbonsUsed == ribbons.size()) ribbons.push_back(std::make_unique<Mesh>());
    return *ribbons[ribbonsUsed++];
  }

  void Collect(World& world, Camera& cam, const Vec4 planes[6]) {
    opaque.clear();
    transparent.clear();
    ribbonsUsed = 0;
    RenderRegistry* reg = world.FindSystem<RenderRegistry>();
    if (!reg) return;
    const uint32_t mask = cam.cullingMask;
    auto visibleLayer = [&](const Component& c) {
      return (mask & Layers::Bit(c.gameObject().layer)) != 0;
    };
    for (MeshRenderer* r : reg->meshes) {
      if (!r->IsActiveAndEnabled() || !visibleLayer(*r)) continue;
      const Mesh* mesh = r->RenderMesh();
      if (!mesh || mesh->indices.empty() || r->sharedMaterials().empty()) continue;
      const Mat4& model = r->transform().localToWorldMatrix();
      const Bounds& b = mesh->bounds();
      const Vec3 scale(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                       glm::length(Vec3(model[2])));
      const float radius = glm::length(b.Size() * 0.5f) * std::max({scale.x, scale.y, scale.z});
      if (!SphereVisible(planes, Vec3(model * Vec4(b.Center(), 1.0f)), radius)) continue;
      const auto& mats = r->sharedMaterials();
      for (size_t s = 0; s < mesh->SubMeshCount(); ++s) {
        const Material* m = mats[std::min(s, mats.size() - 1)].get();
        if (m) AddItem(mesh, s, m, nullptr, model, Vec4(1.0f), 0, false);
      }
    }
    for (SpriteRenderer* s : reg->sprites) {
      if (!s->IsActiveAndEnabled() || !visibleLayer(*s)) continue;
      const Mat4 model = glm::scale(
          s->transform().localToWorldMatrix(),
          Vec3(s->size.x * (s->flipX ? -1.0f : 1.0f), s->size.y * (s->flipY ? -1.0f : 1.0f), 1.0f));
      const Material* m = s->material ? s->material.get() : spriteMaterial.get();
      AddItem(quad.get(), 0, m, &s->texture, model, s->color, s->sortingOrder, true);
    }
    for (LineRenderer* l : reg->lines) {
      if (!l->IsActiveAndEnabled() || !visibleLayer(*l) || l->points.size() < 2) continue;
      ribbonPoints.clear();
      const Mat4& m = l->transform().localToWorldMatrix();
      const size_t n = l->points.size();
      for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const Vec3 p = l->useWorldSpace ? l->points[i] : Vec3(m * Vec4(l->points[i], 1.0f));
        ribbonPoints.push_back(
            {p, Lerp(l->startWidth, l->endWidth, t), glm::mix(l->startColor, l->endColor, t)});
      }
      Mesh& ribbon = NextRibbon();
      BuildRibbon(ribbonPoints, cameraPos, l->loop, ribbon);
      const Material* mat = l->material ? l->material.get() : lineMaterial.get();
      AddItem(&ribbon, 0, mat, nullptr, Mat4(1.0f), Vec4(1.0f), 0, true);
    }
    for (TrailRenderer* t : reg->trails) {
      if (!t->IsActiveAndEnabled() || !visibleLayer(*t)) continue;
      std::vector<RibbonPoint> pts = t->RibbonPoints();
      if (pts.size() < 2) continue;
      Mesh& ribbon = NextRibbon();
      BuildRibbon(pts, cameraPos, false, ribbon);
      const Material* mat = t->material ? t->material.get() : lineMaterial.get();
      AddItem(&ribbon, 0, mat, nullptr, Mat4(1.0f), Vec4(1.0f), 0, true);
    }
  }

  std::shared_ptr<Texture> ItemTexture(const Item& it) {
    if (it.texture) return *it.texture;
    if (!(it.features & ShaderSources::TEXTURE)) return nullptr;
    return it.material->GetTexture("_MainTex");
  }

  void SetMaterial(MeshProgram& p, const Item& it) {
    const Material& m = *it.material;
    glUniform4fv(p.color, 1, glm::value_ptr(m.color()));
    glUniform3fv(p.emission, 1, glm::value_ptr(Vec3(m.GetColor("_EmissionColor"))));
    glUniform1f(p.cutoff, m.GetFloat("_Cutoff", 0.5f));
    Vec4 st = m.GetVector("_MainTex_ST");
    if (st == Vec4(0.0f)) st = Vec4(1.0f, 1.0f, 0.0f, 0.0f);
    glUniform4fv(p.mainTexST, 1, glm::value_ptr(st));
    BindTexture(ItemTexture(it));
  }

  void DrawBatch(const Item& it, size_t firstInstance, size_t count) {
    MeshProgram* p = Program(it.features);
    if (!p) return;
    UseMeshProgram(*p);
    SetMaterial(*p, it);
    if (it.noCull)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    GpuMesh* g = Upload(*it.mesh);
    glBindVertexArray(g->vao);
    if (!g->hasColors) glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
    const GLenum indexType = g->shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    void* indexOffset =
        reinterpret_cast<void*>(static_cast<size_t>(it.sub.firstIndex) * (g->shortIndices ? 2 : 4));
    if (!instancing) {
      // Per-instance values as constant attributes, one draw each.
      for (GLuint i = 4; i <= 11; ++i) glDisableVertexAttribArray(i);
      for (size_t k = 0; k < count; ++k) {
        const Instance& in = instances[firstInstance + k];
        for (GLuint c = 0; c < 4; ++c) glVertexAttrib4fv(4 + c, glm::value_ptr(in.model[c]));
        for (GLuint c = 0; c < 3; ++c) glVertexAttrib3fv(8 + c, glm::value_ptr(in.normal[c]));
        glVertexAttrib4fv(11, glm::value_ptr(in.tint));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(it.sub.indexCount), indexType,
                       indexOffset);
      }
      stats.drawCalls += static_cast<int>(count);
      stats.instances += static_cast<int>(count);
      stats.triangles += static_cast<int>(it.sub.indexCount / 3 * count);
      return;
    }
    for (GLuint i = 4; i <= 11; ++i) glEnableVertexAttribArray(i);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    const size_t base = firstInstance * sizeof(Instance);
    const GLsizei stride = sizeof(Instance);
    for (GLuint c = 0; c < 4; ++c)
      glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(Instance, model) + c * 16));
    for (GLuint c = 0; c < 3; ++c)
      glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(Instance, normal) + c * 12));
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, tint)));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(it.sub.indexCount), indexType,
                            indexOffset, static_cast<GLsizei>(count));
    stats.drawCalls++;
    stats.instances += static_cast<int>(count);
    stats.triangles += static_cast<int>(it.sub.indexCount / 3 * count);
  }

  static bool SameBatch(const Item& a, const Item& b) {
    return a.mesh == b.mesh && a.material == b.material && a.features == b.features &&
           a.sub.firstIndex == b.sub.firstIndex && a.sub.indexCount == b.sub.indexCount &&
           a.texture == b.texture && a.tint == b.tint;
  }

  void UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    const size_t bytes = instances.size() * sizeof(Instance);
    // Orphan the old storage each time so the driver need not wait for the last frame.
    instanceBytes = std::max(bytes, instanceBytes);
    glBufferData(GL_ARRAY_BUFFER, instanceBytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
  }

  void DrawItems() {
    // Opaque: grouped so that equal mesh + material runs become one instanced draw.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
      if (a.features != b.features) return a.features < b.features;
      if (a.material != b.material) return a.material < b.material;
      if (a.mesh != b.mesh) return a.mesh < b.mesh;
      return a.sub.firstIndex < b.sub.firstIndex;
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      return a.distance > b.distance;
    });
    instances.clear();
    instances.reserve(opaque.size() + transparent.size());
    auto push = [&](const Item& it) {
      instances.push_back({it.model, glm::transpose(glm::inverse(Mat3(it.model))), it.tint});
    };
    for (const Item& it : opaque) push(it);
    for (const Item& it : transparent) push(it);
    if (instances.empty()) return;
    if (instancing) UploadInstances();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (size_t i = 0; i < opaque.size();) {
      size_t j = i + 1;
      while (j < opaque.size() && SameBatch(opaque[i], opaque[j])) ++j;
      DrawBatch(opaque[i], i, j - i);
      i = j;
    }
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (size_t i = 0; i < transparent.size(); ++i) {
      const Item& it = transparent[i];
      if (it.material->additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      DrawBatch(it, opaque.size() + i, 1);
    }
    glDepthMask(GL_TRUE);
  }

  void DrawBillboards(World& world, Camera& cam) {
    struct Range {
      size_t first, count;
      BillboardSource::Shape shape;
      bool additive;
      float distance;
    };
    std::vector<Range> ranges;
    billboards.clear();
    for (BillboardSource* src : world.FindObjectsOfType<BillboardSource>()) {
      if (!src->enabled() || !(cam.cullingMask & Layers::Bit(src->gameObject().layer))) continue;
      const size_t first = billboards.size();
      src->CollectBillboards(billboards);
      if (billboards.size() == first) continue;
      ranges.push_back({first, billboards.size() - first, src->shape, src->additive,
                        glm::length(src->transform().position() - cameraPos)});
    }
    if (ranges.empty()) return;
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const Range& a, const Range& b) { return a.distance > b.distance; });
    glUseProgram(billboardProgram);
    glUniformMatrix4fv(bbViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    const Vec3 right = cam.transform().right(), up = cam.transform().up();
    glUniform3fv(bbRight, 1, glm::value_ptr(right));
    glUniform3fv(bbUp, 1, glm::value_ptr(up));
    glBindVertexArray(bbVao);
    glBindBuffer(GL_ARRAY_BUFFER, bbVbo);
    glBufferData(GL_ARRAY_BUFFER, billboards.size() * sizeof(Billboard), billboards.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    const GLsizei stride = sizeof(Billboard);
    for (const Range& r : ranges) {
      const size_t base = r.first * sizeof(Billboard);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(Billboard, position)));
      glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(Billboard, size)));
      glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(Billboard, rotation)));
      glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(Billboard, color)));
      glUniform1i(bbShape, static_cast<int>(r.shape));
      if (r.additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(r.count));
      stats.drawCalls++;
      stats.instances += static_cast<int>(r.count);
      stats.triangles += static_cast<int>(r.count * 2);
    }
    glDepthMask(GL_TRUE);
  }

  void PickLight(World& world) {
    lightDir = Vec3(0.0f, 1.0f, 0.0f);
    lightColor = Vec3(0.0f);
    RenderRegistry* reg = world.FindSystem<RenderRegistry>();
    if (!reg) return;
    float best = -1.0f;
    for (Light* l : reg->lights) {
      if (!l->IsActiveAndEnabled() || l->intensity <= best) continue;
      best = l->intensity;
      lightDir = -l->transform().forward();
      lightColor = Vec3(l->color) * l->intensity;
    }
  }

  void RenderCamera(World& world, Camera& cam) {
    auto rt = std::dynamic_pointer_cast<RenderTexture>(cam.targetTexture);
    BindTarget(rt);
    ++passStamp;
    const Vec4 px = cam.PixelRect();
    const GLint x = static_cast<GLint>(px.x), y = static_cast<GLint>(px.y);
    const GLsizei w = static_cast<GLsizei>(px.z), h = static_cast<GLsizei>(px.w);
    // A target is stored upside down: mirror the viewport's vertical place too.
    const GLint vy = flipped ? rt->Height() - y - h : y;
    glViewport(x, vy, w, h);
    glScissor(x, vy, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (cam.clearFlags == Camera::ClearFlags::SolidColor) {
      const Color c = cam.backgroundColor;
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam.clearFlags == Camera::ClearFlags::DepthOnly) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    Mat4 proj = cam.ProjectionMatrix();
    const Mat4 view = cam.ViewMatrix();
    Vec4 planes[6];
    FrustumPlanes(proj * view, planes);
    if (flipped) proj = glm::scale(Mat4(1.0f), Vec3(1.0f, -1.0f, 1.0f)) * proj;
    viewProj = proj * view;
    cameraPos = cam.transform().position();
    glFrontFace(flipped ? GL_CCW : GL_CW);
    glCullFace(GL_BACK);
    Collect(world, cam, planes);
    DrawItems();
    DrawBillboards(world, cam);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
  }

  void DrawBatch2D(const Batch2D& batch) {
    if (batch.draws().empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    flipped = false;
    const int sw = Screen::Width(), sh = Screen::Height();
    glViewport(0, 0, sw, sh);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram);
    glUniform2f(uiScreen, static_cast<float>(sw), static_cast<float>(sh));
    glUniform1i(uiTex, 0);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, batch.vertices().size() * sizeof(Vertex2D),
                 batch.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, batch.indices().size() * sizeof(uint32_t),
                 batch.indices().data(), GL_STREAM_DRAW);
    const auto& draws = batch.draws();
    const auto& indices = batch.indices();
    uiModes.assign(batch.vertices().size(), 0.0f);
    for (const Draw2D& d : draws) {
      const float mode = !d.texture ? 2.0f : d.alphaMask ? 1.0f : 0.0f;
      for (uint32_t i = d.firstIndex; i < d.firstIndex + d.indexCount; ++i)
        uiModes[indices[i]] = mode;
    }
    glBindBuffer(GL_ARRAY_BUFFER, uiModeVbo);
    glBufferData(GL_ARRAY_BUFFER, uiModes.size() * sizeof(float), uiModes.data(), GL_STREAM_DRAW);
    // Runs of draws with one clip and at most one texture become a single draw: plain panels
    // between text runs no longer split them.
    for (size_t i = 0; i < draws.size();) {
      const Draw2D& first = draws[i];
      std::shared_ptr<Texture> tex = first.texture;
      uint32_t end = first.firstIndex + first.indexCount;
      size_t j = i + 1;
      for (; j < draws.size(); ++j) {
        const Draw2D& d = draws[j];
        if (d.clip != first.clip || d.firstIndex != end) break;
        if (d.texture && tex && d.texture != tex) break;
        if (!tex) tex = d.texture;
        end = d.firstIndex + d.indexCount;
      }
      const uint32_t count = end - first.firstIndex;
      if (count > 0) {
        if (first.clip.z >= 0.0f) {
          // Clip rectangles come top-left based; GL's scissor counts from the bottom.
          glEnable(GL_SCISSOR_TEST);
          glScissor(static_cast<GLint>(first.clip.x),
                    static_cast<GLint>(static_cast<float>(sh) - first.clip.y - first.clip.w),
                    static_cast<GLsizei>(first.clip.z), static_cast<GLsizei>(first.clip.w));
        } else {
          glDisable(GL_SCISSOR_TEST);
        }
        BindTexture(tex);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(first.firstIndex) * 4));
        stats.drawCalls++;
        stats.triangles += static_cast<int>(count / 3);
      }
      i = j;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
  }

  void Blit(const std::shared_ptr<Texture>& src, const std::shared_ptr<RenderTexture>& dst,
            const Material* mat) {
    if (!mat) mat = copyMaterial.get();
    BindTarget(dst);
    if (dst)
      glViewport(0, 0, dst->Width(), dst->Height());
    else
      glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(copyProgram);
    glUniform1i(cpTex, 0);
    glUniform1i(cpFlip, flipped ? 0 : 1);
    glUniform4fv(cpColor, 1, glm::value_ptr(mat->color()));
    Vec4 st = mat->GetVector("_MainTex_ST");
    if (st == Vec4(0.0f)) st = Vec4(1.0f, 1.0f, 0.0f, 0.0f);
    glUniform4fv(cpST, 1, glm::value_ptr(st));
    BindTexture(src);
    glUseProgram(copyProgram);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.drawCalls++;
    glBindVertexArray(0);
  }

  PixelImage ReadPixels(const std::shared_ptr<RenderTexture>& src) {
    if (!src) return ReadWindowPixels(Screen::Width(), Screen::Height());
    // Targets are stored with the image's top in row 0 already.
    PixelImage img;
    img.width = src->Width();
    img.height = src->Height();
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, Target(src)->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return img;
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

bool Renderer::Init(std::string* error) {
  return impl_->Init(error);
}
bool Renderer::initialized() const {
  return impl_->ready;
}

void Renderer::Render(World& world, const Batch2D* ui) {
  if (!impl_->ready) return;
  impl_->stats = {};
  impl_->frame++;
  impl_->PickLight(world);
  std::vector<Camera*> cams;
  for (Camera* c : world.FindObjectsOfType<Camera>())
    if (c->enabled()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Cameras with targets first, so the window's cameras can show what they drew.
  std::stable_partition(cams.begin(), cams.end(),
                        [](const Camera* c) { return c->targetTexture != nullptr; });
  for (Camera* c : cams) impl_->RenderCamera(world, *c);
  if (ui) impl_->DrawBatch2D(*ui);
  impl_->CollectGarbage();
}

void Renderer::RenderCamera(World& world, Camera& camera) {
  if (!impl_->ready) return;
  impl_->PickLight(world);
  impl_->RenderCamera(world, camera);
}

void Renderer::DrawBatch2D(const Batch2D& batch) {
  if (impl_->ready) impl_->DrawBatch2D(batch);
}

void Renderer::Blit(const std::shared_ptr<Texture>& src, const std::shared_ptr<RenderTexture>& dst,
                    const Material* material) {
  if (impl_->ready) impl_->Blit(src, dst, material);
}

PixelImage Renderer::ReadPixels(const std::shared_ptr<RenderTexture>& source) {
  if (!impl_->ready) return {};
  return impl_->ReadPixels(source);
}

void Renderer::SetInstancing(bool on) {
  impl_->instancing = on;
}
bool Renderer::instancing() const {
  return impl_->instancing;
}

void Renderer::Finish() {
  if (impl_->ready) glFinish();
}

const Renderer::Stats& Renderer::stats() const {
  return impl_->stats;
}
void Renderer::ResetStats() {
  impl_->stats = {};
}

}  // namespace eng
