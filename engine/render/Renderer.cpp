#include "engine/render/Renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/BatchStream.h"
#include "engine/render/Billboards.h"
#include "engine/render/EdgeFilter.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LiquidShading.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Ribbon.h"
#include "engine/render/ScaledScene.h"
#include "engine/render/ShaderLink.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticLayer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/UniformTriangleColors.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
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

// A billboard corner placed in the world on the CPU (see DrawBillboards).
struct BillboardVertex {
  Vec3 position;
  Vec2 corner;  // -1..1 across the quad, for the shape's mask
  Color color;
};

// Per-instance values of a mesh draw.
struct Instance {
  Mat4 model;
  Mat3 normal;
  Vec4 tint;
};
static_assert(sizeof(Instance) == 116);

constexpr int MESH_GC_FRAMES = 300;
// Largest share of the fog's range that per-vertex fog may be off by (see SmallForFog): about
// one step of an 8-bit colour.
constexpr float VERTEX_FOG_TOLERANCE = 0.004f;
// Triangles handed to a software rasteriser per flush (see DrawTriangles): at least this many,
// and few enough flushes per frame, each of which costs its threads a pass over every tile and
// this thread the waking of them (measured: 4 slices beat 8 by about 0.15 ms a busy frame).
constexpr size_t MIN_SLICE_TRIANGLES = 2000;
constexpr size_t MAX_SLICES_PER_FRAME = 4;

struct MeshProgram {
  GLuint id = 0;
  GLint viewProj, mainTexST, color, emission, mainTex, cutoff, cameraPos, lightDir, lightColor,
      ambientSky, ambientEquator, ambientGround, fogColor, fogParams;
  GLint liquidCenter, liquidExtent, topColor, fill, wobble, texAlpha, foamWidth;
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
  uint64_t revision = 0;  // counts uploads, so a cached image drawn from it knows it is stale
};

struct GpuTarget {
  std::weak_ptr<RenderTexture> owner;
  const Texture* colour = nullptr;
  const Texture* depthColour = nullptr;  // the depth texture, when one was asked for
  GLuint fbo = 0, tex = 0, depth = 0, depthTex = 0;
};

struct FogProgram {
  GLuint id = 0;
  GLint flip, mainTex, depthTex, hasDepth, invViewProj, cameraPos, color, params;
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
  float radius;                 // of the world bounding sphere; infinite when not worked out
  const void* owner = nullptr;  // the renderer that asked for it, when it is one that stays
  size_t part = 0;              // its submesh
};

unsigned BaseFeatures(const std::string& shader) {
  using namespace ShaderSources;
  if (shader == Shaders::UNLIT) return 0;
  if (shader == Shaders::VERTEX_COLOR) return VERTEX_COLOR;
  if (shader == Shaders::LIT_VERTEX_COLOR) return LIT | VERTEX_COLOR;
  if (shader == Shaders::LIQUID) return LIT | LIQUID;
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
  // A software rasteriser draws nothing until a flush: handing it the frame in slices lets its
  // threads draw one slice while this thread prepares the next (see DrawTriangles).
  bool sliceFlushes = false;
  size_t unflushedTriangles = 0;
  // The frame's billboard sources, found in the same search as its cameras; an image effect may
  // change the scene, so after one runs they are looked up again.
  std::vector<BillboardSource*> frameSources;
  bool frameSourcesValid = false;
  size_t sliceTriangles = MIN_SLICE_TRIANGLES;  // from the last frame's triangle count
  std::unordered_map<unsigned, MeshProgram> meshPrograms;
  GLuint uiProgram = 0, uiFlatProgram = 0, copyProgram = 0;
  // The still part of a camera's picture (colour and depth), kept between frames on software
  // rasterisers and copied into the window where the camera's clear would be.
  struct StaticLayer {
    StaticLayerPlan plan;
    GLuint fbo = 0, colour = 0, depth = 0;
    int width = 0, height = 0;
    BatchStream stream;
    int64_t lastUsed = 0;
    bool copiedOut = false, copiedIn = false;  // each way worked once since it was made
  };
  std::unordered_map<const Camera*, std::unique_ptr<StaticLayer>> staticLayers;
  bool staticLayersOn = false;
  EdgeFilter edgeFilter;
  bool edgeFilterOn = true;
  // The window's 3D picture at renderScale of the window's size: while the cameras draw,
  // "the window" is sceneFbo (0 at full size), of sceneWidth x sceneHeight pixels.
  float renderScale = 1.0f;
  ScaledScene scaledScene;
  GLuint sceneFbo = 0;
  int sceneWidth = 0, sceneHeight = 0;
  bool canScale = false;
  bool warmedUp = false;
  GLenum layerDepthFormat = 0;  // the window's depth format, which a depth copy must match
  std::vector<Item> stillItems;
  std::vector<char> stillFlags;
  // One billboard program per shape; passStamp tells whether its camera uniforms are set.
  struct BillboardProgram {
    GLuint id = 0;
    GLint viewProj = -1;
    uint64_t passStamp = 0;
  };
  BillboardProgram billboardPrograms[4];
  GLint uiScreen = -1, uiTex = -1, uiFlatScreen = -1, uiFlatTex = -1;
  GLuint uiModeVbo = 0;
  std::vector<float> uiModes;
  // What the UI buffers hold: the last batch sent.
  struct UiUpload {
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    // Per draw, what decides how its vertices read the texture.
    struct DrawKey {
      bool textured, alphaMask;
      uint32_t firstIndex, indexCount;
      bool operator==(const DrawKey&) const = default;
    };
    std::vector<DrawKey> draws;
    static DrawKey KeyOf(const Draw2D& d) {
      return {d.texture != nullptr, d.alphaMask, d.firstIndex, d.indexCount};
    }
    bool flat = false;
    bool valid = false;
    bool Matches(const Batch2D& b) const {
      if (!valid || b.vertices().size() != vertices.size() ||
          b.indices().size() != indices.size() || b.draws().size() != draws.size())
        return false;
      for (size_t i = 0; i < draws.size(); ++i)
        if (!(KeyOf(b.draws()[i]) == draws[i])) return false;
      return std::memcmp(b.indices().data(), indices.data(), indices.size() * sizeof(uint32_t)) ==
                 0 &&
             std::memcmp(b.vertices().data(), vertices.data(),
                         vertices.size() * sizeof(Vertex2D)) == 0;
    }
    void Remember(const Batch2D& b) {
      vertices = b.vertices();
      indices = b.indices();
      draws.clear();
      for (const Draw2D& d : b.draws()) draws.push_back(KeyOf(d));
      valid = true;
    }
  } ui;
  // The UI drawn once into a layer while its batch stays the same, then laid over each frame in
  // one full-screen pass: on a software rasteriser setting up each UI triangle costs the
  // calling thread far more than blending one more screen of pixels costs the raster threads.
  // Premultiplied, so the layer over the frame gives what the triangles one by one would (to
  // within rounding of the 8-bit layer).
  struct UiLayer {
    GLuint fbo = 0, tex = 0;
    int width = 0, height = 0;
    bool valid = false;
    int sameFrames = 0;  // frames in a row the batch matched the one before
    // What the layer's pixels were drawn from besides the batch.
    struct Source {
      std::weak_ptr<Texture> texture;
      uint64_t revision;
      bool linearFilter, repeat;
    };
    std::vector<Source> sources;
    std::vector<Vec4> clips;  // per draw: the batch's key leaves them out
    GLint x = 0, y = 0;       // the batch's bounding box, GL window coordinates
    GLsizei w = 0, h = 0;
  } uiLayer;
  bool uiLayers = false;  // on software rasterisers only
  bool uiLayerFailed = false;
  GLuint uiPremulProgram = 0, uiFlatPremulProgram = 0, uiLayerProgram = 0;
  GLint uiPremulScreen = -1, uiPremulTex = -1, uiFlatPremulScreen = -1, uiFlatPremulTex = -1,
        uiLayerTex = -1;
  GLint cpFlip = -1, cpTex = -1, cpColor = -1, cpST = -1;
  FogProgram fog;
  bool fogFailed = false;
  // Off-screen images of cameras with image effects (a second one for chains of effects).
  std::unordered_map<const Camera*, std::shared_ptr<RenderTexture>> effectSources, effectSpares;
  GLuint instanceVbo = 0;
  size_t instanceBytes = 0;
  GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
  GLuint bbVao = 0, bbVbo = 0, bbIbo = 0;
  size_t bbQuadCapacity = 0;  // quads the billboard index buffer covers
  std::vector<BillboardVertex> bbVertices;
  GLuint emptyVao = 0;
  GLuint whiteTex = 0;
  std::unordered_map<const Mesh*, GpuMesh> meshes;
  std::unordered_map<const Texture*, GpuTexture> textures;
  std::unordered_map<const RenderTexture*, GpuTarget> targets;
  // Without instancing, runs of small meshes sharing a material are merged into one draw from a
  // stream kept per camera (so static scenery is not rebuilt each frame).
  std::unordered_map<const Camera*, std::unique_ptr<BatchStream>> batchStreams;
  BatchStream* stream = nullptr;
  struct MergedRun {
    bool transparent;
    size_t first, end;
    SubMesh range;
  };
  std::vector<MergedRun> mergedRuns;
  size_t nextRun = 0;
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
  // Level-of-detail measure of the pass: a bounding sphere of radius r at clip depth w spans
  // 2 r lodScale / w pixels (no division by w for an orthographic camera).
  float lodScale = 1.0f;
  Vec4 lodDepthRow{0.0f, 0.0f, 0.0f, 1.0f};
  bool lodOrthographic = false;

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
    // about 1.5x for the same triangles), so they get plain draws, small meshes merged.
    const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = rendererName ? rendererName : "";
    instancing = name.find("llvmpipe") == std::string::npos &&
                 name.find("softpipe") == std::string::npos &&
                 name.find("SwiftShader") == std::string::npos;
    sliceFlushes = name.find("llvmpipe") != std::string::npos;
    uiLayers = sliceFlushes;
    layerDepthFormat = WindowDepthFormat();
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    // A scaled copy cannot be made into a multisampled window.
    canScale = samples == 0;
    staticLayersOn = sliceFlushes && layerDepthFormat != 0;
    std::string e;
    uiProgram =
        LinkProgram(ShaderSources::UiVertex(false), ShaderSources::UiFragment(false), desktop, &e);
    uiFlatProgram = uiProgram ? LinkProgram(ShaderSources::UiVertex(true),
                                            ShaderSources::UiFragment(true), desktop, &e)
                              : 0;
    bool billboardsOk = uiFlatProgram != 0;
    for (int s = 0; s < 4 && billboardsOk; ++s) {
      BillboardProgram& b = billboardPrograms[s];
      b.id = LinkProgram(ShaderSources::BILLBOARD_PLACED_VERTEX,
                         ShaderSources::BillboardFragment(s), desktop, &e);
      billboardsOk = b.id != 0;
      b.viewProj = glGetUniformLocation(b.id, "uViewProj");
    }
    copyProgram = billboardsOk ? LinkProgram(ShaderSources::COPY_VERTEX,
                                             ShaderSources::COPY_FRAGMENT, desktop, &e)
                               : 0;
    if (!copyProgram || !Program(ShaderSources::LIT, &e)) {
      error = e;
      if (err) *err = e;
      return false;
    }
    uiScreen = glGetUniformLocation(uiProgram, "uScreenSize");
    uiTex = glGetUniformLocation(uiProgram, "uTex");
    uiFlatScreen = glGetUniformLocation(uiFlatProgram, "uScreenSize");
    uiFlatTex = glGetUniformLocation(uiFlatProgram, "uTex");
    cpFlip = glGetUniformLocation(copyProgram, "uFlipY");
    cpTex = glGetUniformLocation(copyProgram, "uMainTex");
    cpColor = glGetUniformLocation(copyProgram, "uColor");
    cpST = glGetUniformLocation(copyProgram, "uMainTexST");
    // Smoothing is a finish, not a need: without it the game draws on, jagged.
    std::string edgeError;
    if (!edgeFilter.Init(desktop, &edgeError)) edgeFilterOn = false;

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
    glGenBuffers(1, &bbIbo);
    glBindVertexArray(bbVao);
    glBindBuffer(GL_ARRAY_BUFFER, bbVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, bbIbo);
    for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex),
                          reinterpret_cast<void*>(offsetof(BillboardVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex),
                          reinterpret_cast<void*>(offsetof(BillboardVertex, corner)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex),
                          reinterpret_cast<void*>(offsetof(BillboardVertex, color)));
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

  // The sized format of the window's depth buffer, which a layer must share for its depth to be
  // copied in; 0 when there is none to match (no depth, multisampled, an unusual format).
  static GLenum WindowDepthFormat() {
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A size may only be asked of an attachment that is there.
    auto bits = [](GLenum attachment, GLenum size) {
      GLint type = GL_NONE, n = 0;
      glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment,
                                            GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
      if (type != GL_NONE)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, size, &n);
      return n;
    };
    const GLint depthBits = bits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    const GLint stencilBits = bits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    if (glGetError() != GL_NO_ERROR || samples > 0) return 0;
    if (depthBits == 24 && stencilBits == 8) return GL_DEPTH24_STENCIL8;
    if (depthBits == 24 && stencilBits == 0) return GL_DEPTH_COMPONENT24;
    if (depthBits == 16 && stencilBits == 0) return GL_DEPTH_COMPONENT16;
    return 0;
  }

  // The driver makes its copy shaders on the first copy (measured: about 20 ms each way on
  // llvmpipe), which would stall the first frames a layer is used in: WarmUp copies a few
  // pixels both ways ahead of need (the next frame draws over them). False when the copy does
  // not work here.
  bool WarmStaticLayerCopy() {
    GLuint fbo = 0, rb[2] = {0, 0};
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(2, rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[0]);
    // Not a power of two in size, like a window: the driver's sampling code differs for those.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 3, 3);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, layerDepthFormat, 3, 3);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, DepthAttachment(), GL_RENDERBUFFER, rb[1]);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
      glEnable(GL_SCISSOR_TEST);  // as in a frame
      glScissor(0, 0, 3, 3);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      for (const bool intoWindow : {true, false}) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, intoWindow ? fbo : 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, intoWindow ? 0 : fbo);
        glBlitFramebuffer(0, 0, 3, 3, 0, 0, 3, 3, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
      }
      glDisable(GL_SCISSOR_TEST);
      ok = glGetError() == GL_NO_ERROR;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(2, rb);
    if (!ok) SDL_Log("Still layers off: the window's colour and depth cannot be copied into");
    return ok;
  }
  GLenum DepthAttachment() const {
    return layerDepthFormat == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT
                                                   : GL_DEPTH_ATTACHMENT;
  }

  static void ReleaseStaticLayer(StaticLayer& l) {
    if (l.fbo) glDeleteFramebuffers(1, &l.fbo);
    if (l.colour) glDeleteRenderbuffers(1, &l.colour);
    if (l.depth) glDeleteRenderbuffers(1, &l.depth);
    l.fbo = l.colour = l.depth = 0;
    l.width = l.height = 0;
    l.copiedOut = l.copiedIn = false;
    l.stream.Release();
    l.plan.Invalidate();
  }

  void Release() {
    if (!ready) return;
    for (auto& [cam, layer] : staticLayers) ReleaseStaticLayer(*layer);
    staticLayers.clear();
    for (auto& [k, p] : meshPrograms) glDeleteProgram(p.id);
    meshPrograms.clear();
    glDeleteProgram(uiProgram);
    glDeleteProgram(uiFlatProgram);
    for (BillboardProgram& b : billboardPrograms) {
      glDeleteProgram(b.id);
      b = {};
    }
    glDeleteProgram(copyProgram);
    edgeFilter.Release();
    scaledScene.Release();
    ReleaseUiLayer();
    if (fog.id) glDeleteProgram(fog.id);
    fog = {};
    for (auto& [k, m] : meshes) DeleteMesh(m);
    meshes.clear();
    for (auto& [k, t] : textures) glDeleteTextures(1, &t.tex);
    textures.clear();
    for (auto& [k, t] : targets) DeleteTarget(t);
    targets.clear();
    GLuint buffers[] = {instanceVbo, uiVbo, uiIbo, uiModeVbo, bbVbo, bbIbo};
    glDeleteBuffers(6, buffers);
    bbQuadCapacity = 0;
    ui.valid = false;
    GLuint vaos[] = {uiVao, bbVao, emptyVao};
    glDeleteVertexArrays(3, vaos);
    glDeleteTextures(1, &whiteTex);
    for (auto& [k, b] : batchStreams) b->Release();
    batchStreams.clear();
    stream = nullptr;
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
    if (t.depthTex) glDeleteTextures(1, &t.depthTex);
  }

  MeshProgram* Program(unsigned features, std::string* err = nullptr) {
    auto it = meshPrograms.find(features);
    if (it != meshPrograms.end()) return &it->second;
    std::string e;
    GLuint id = LinkProgram(ShaderSources::MeshVertex(features),
                            ShaderSources::MeshFragment(features), desktop, &e);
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
    p.fogColor = loc("uFogColor");
    p.fogParams = loc("uFogParams");
    p.liquidCenter = loc("uLiquidCenter");
    p.liquidExtent = loc("uLiquidExtent");
    p.topColor = loc("uTopColor");
    p.fill = loc("uFill");
    p.wobble = loc("uWobble");
    p.texAlpha = loc("uTexAlpha");
    p.foamWidth = loc("uFoamWidth");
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
      g.revision = it != textures.end() ? it->second.revision + 1 : 1;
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
        it->second.revision++;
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
        (it->second.owner.lock() != rt || it->second.colour != rt->texture().get() ||
         it->second.depthColour != rt->depthTexture().get())) {
      textures.erase(it->second.colour);
      textures.erase(it->second.depthColour);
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
    if (const auto& depthTex = rt->depthTexture()) {
      // Depth that effects can read back: a texture in place of the renderbuffer.
      t.depthColour = depthTex.get();
      glGenTextures(1, &t.depthTex);
      glBindTexture(GL_TEXTURE_2D, t.depthTex);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, rt->Width(), rt->Height(), 0,
                   GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depthTex, 0);
      GpuTexture d;
      d.owner = depthTex;
      d.tex = t.depthTex;
      d.width = rt->Width();
      d.height = rt->Height();
      textures[t.depthColour] = d;
    } else if (rt->hasDepth()) {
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
      glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
      flipped = false;
    }
  }

  void CollectGarbage() {
    for (auto it = staticLayers.begin(); it != staticLayers.end();)
      if (frame - it->second->lastUsed > MESH_GC_FRAMES) {
        ReleaseStaticLayer(*it->second);
        it = staticLayers.erase(it);
      } else {
        ++it;
      }
    for (auto it = batchStreams.begin(); it != batchStreams.end();)
      if (frame - it->second->lastUsed > MESH_GC_FRAMES) {
        it->second->Release();
        it = batchStreams.erase(it);
      } else {
        ++it;
      }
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
        textures.erase(it->second.depthColour);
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
    if (RenderSettings::fog) {
      f |= FOG;
      if (RenderSettings::fogMode == FogMode::Exponential) f |= FOG_EXP;
      if (RenderSettings::fogMode == FogMode::ExponentialSquared) f |= FOG_EXP2;
    }
    if (m.renderQueue == RenderQueue::ALPHA_TEST) f |= ALPHA_TEST;
    return f;
  }

  void AddItem(const Mesh* mesh, size_t subIndex, const Material* mat,
               const std::shared_ptr<Texture>* texOverride, const Mat4& model, const Vec4& tint,
               int sortingOrder, bool forceTransparent,
               float radius = std::numeric_limits<float>::infinity(), const void* owner = nullptr) {
    const bool hasTex =
        texOverride ? static_cast<bool>(*texOverride) : mat->mainTexture() != nullptr;
    // The liquid's top is its inside seen through the cut: both faces are needed.
    const bool noCull = mat->doubleSided || mat->shader == Shaders::LIQUID;
    Item it{mesh,
            mesh->GetSubMesh(subIndex),
            mat,
            texOverride,
            PassFeatures(*mat, hasTex),
            model,
            tint,
            glm::length(Vec3(model[3]) - cameraPos),
            sortingOrder,
            noCull,
            radius,
            owner,
            subIndex};
    if (mat->IsTransparent() || forceTransparent)
      transparent.push_back(it);
    else
      opaque.push_back(it);
  }

  // Quads over the given parts of a unit sprite, with the parts' share of its texture (v runs
  // down, as the sprite quad's does).
  static void BuildSpritePieces(const std::vector<Vec4>& rects, Mesh& out) {
    out.positions.clear();
    out.normals.clear();
    out.uvs.clear();
    out.colors.clear();
    out.indices.clear();
    out.subMeshes.clear();
    for (const Vec4& r : rects) {
      const uint32_t base = static_cast<uint32_t>(out.positions.size());
      for (const Vec2 p : {Vec2(r.x, r.w), Vec2(r.z, r.w), Vec2(r.x, r.y), Vec2(r.z, r.y)}) {
        out.positions.push_back(Vec3(p, 0.0f));
        out.normals.push_back(-VEC3_FORWARD);
        out.uvs.push_back(Vec2(p.x + 0.5f, 0.5f - p.y));
      }
      // Clockwise seen from the front (-z), as the sprite quad is.
      out.indices.insert(out.indices.end(),
                         {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    out.dynamic = true;
    out.RecalculateBounds();
    out.MarkChanged();
  }

  Mesh& NextRibbon() {
    if (ribbonsUsed == ribbons.size()) ribbons.push_back(std::make_unique<Mesh>());
    return *ribbons[ribbonsUsed++];
  }

  // Features of the last material asked about in this pass: neighbouring renderers mostly
  // share one, and nothing changes a material while a pass is collected.
  struct FeatureMemo {
    const Material* material = nullptr;
    bool hasTexture = false;
    unsigned features = 0;
  } featureMemo;
  unsigned PassFeatures(const Material& m, bool hasTexture) {
    if (featureMemo.material != &m || featureMemo.hasTexture != hasTexture)
      featureMemo = {&m, hasTexture, Features(m, hasTexture)};
    return featureMemo.features;
  }

  void Collect(World& world, Camera& cam, const Vec4 planes[6]) {
    opaque.clear();
    transparent.clear();
    featureMemo = {};
    ribbonsUsed = 0;
    RenderRegistry* reg = world.FindSystem<RenderRegistry>();
    if (!reg) return;
    const uint32_t mask = cam.cullingMask;
    auto visibleLayer = [&](const Component& c) {
      return (mask & Layers::Bit(c.gameObject().layer)) != 0;
    };
    for (MeshRenderer* r : reg->meshes) {
      if (!r->IsActiveAndEnabled() || !visibleLayer(*r)) continue;
      if (!r->mesh || r->sharedMaterials().empty()) continue;
      const Mat4& model = r->transform().localToWorldMatrix();
      const Vec3 scale(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                       glm::length(Vec3(model[2])));
      const float maxScale = std::max({scale.x, scale.y, scale.z});
      auto sphereOf = [&](const Mesh& m, Vec3& centre) {
        const Bounds& b = m.bounds();
        centre = Vec3(model * Vec4(b.Center(), 1.0f));
        return glm::length(b.Size() * 0.5f) * maxScale;
      };
      Vec3 centre;
      float radius = std::numeric_limits<float>::infinity();
      float screenSize = std::numeric_limits<float>::infinity();
      if (!r->mesh->lods().empty()) {
        // The bounding sphere's size on screen picks the variant; one that reaches behind the
        // camera is seen large.
        radius = sphereOf(*r->mesh, centre);
        const float w = lodOrthographic ? 1.0f : glm::dot(lodDepthRow, Vec4(centre, 1.0f));
        if (lodOrthographic || w > radius) screenSize = 2.0f * radius * lodScale / w;
      }
      const Mesh* mesh = r->RenderMesh(screenSize);
      if (!mesh || mesh->indices.empty()) continue;
      radius = sphereOf(*mesh, centre);  // as drawn: deformed, or a variant
      if (!SphereVisible(planes, centre, radius)) continue;
      const auto& mats = r->sharedMaterials();
      for (size_t s = 0; s < mesh->SubMeshCount(); ++s) {
        const Material* m = mats[std::min(s, mats.size() - 1)].get();
        if (m) AddItem(mesh, s, m, nullptr, model, Vec4(1.0f), 0, false, radius, r);
      }
    }
    for (SpriteRenderer* s : reg->sprites) {
      if (!s->IsActiveAndEnabled() || !visibleLayer(*s)) continue;
      const Mat4 model = glm::scale(
          s->transform().localToWorldMatrix(),
          Vec3(s->size.x * (s->flipX ? -1.0f : 1.0f), s->size.y * (s->flipY ? -1.0f : 1.0f), 1.0f));
      const Material* m = s->material ? s->material.get() : spriteMaterial.get();
      if (!s->mask) {
        AddItem(quad.get(), 0, m, &s->texture, model, s->color, s->sortingOrder, true);
        continue;
      }
      // A masked sprite is drawn as the pieces of its quad that show.
      const std::vector<Vec4> rects = s->VisibleRects();
      if (rects.empty()) continue;
      Mesh& pieces = NextRibbon();
      BuildSpritePieces(rects, pieces);
      AddItem(&pieces, 0, m, &s->texture, model, s->color, s->sortingOrder, true);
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
    if (it.features & ShaderSources::LIQUID) SetLiquid(p, m, *it.mesh);
  }

  static void SetLiquid(MeshProgram& p, const Material& m, const Mesh& mesh) {
    const Color tint = m.HasColor("_Tint") ? m.GetColor("_Tint") : m.color();
    const Color top =
        m.HasColor("_TopColor") ? m.GetColor("_TopColor") : tint + (Color(1.0f) - tint) * 0.3f;
    glUniform4fv(p.color, 1, glm::value_ptr(tint));
    glUniform4fv(p.topColor, 1, glm::value_ptr(top));
    glUniform1f(p.fill, LiquidFillFraction(m));
    // Steeper than 45 degrees reads as a broken surface rather than a slosh.
    const Vec2 slope =
        glm::clamp(Vec2(m.GetFloat("_WobbleX"), m.GetFloat("_WobbleZ")), Vec2(-1.0f), Vec2(1.0f));
    glUniform2fv(p.wobble, 1, glm::value_ptr(slope));
    glUniform1f(p.texAlpha, m.GetFloat("_TexAlpha", 1.0f));
    glUniform1f(p.foamWidth, m.GetFloat("_FoamWidth", 0.05f));
    const Bounds& b = mesh.bounds();
    glUniform3fv(p.liquidCenter, 1, glm::value_ptr(b.Center()));
    glUniform3fv(p.liquidExtent, 1, glm::value_ptr(b.Size() * 0.5f));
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
        DrawTriangles(it.sub.indexCount, indexType, it.sub.firstIndex);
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

  // Neighbours in draw order that one merged draw can carry: same program, material, texture
  // and culling, and small meshes (the liquid reads its own object's matrix: never merged).
  static bool Mergeable(const Item& a, const Item& b) {
    return a.material == b.material && a.features == b.features && a.noCull == b.noCull &&
           !(a.features & ShaderSources::LIQUID) && DrawBatcher::Fits(*a.mesh) &&
           DrawBatcher::Fits(*b.mesh) &&
           (a.texture == b.texture || (a.texture && b.texture && *a.texture == *b.texture));
  }

  // Finds the merged runs of this pass and sends their vertices.
  void PlanMergedRuns() {
    mergedRuns.clear();
    nextRun = 0;
    if (!stream) return;
    DrawBatcher& b = stream->batcher();
    b.Begin();
    auto plan = [&](const std::vector<Item>& items, bool isTransparent) {
      for (size_t i = 0; i < items.size();) {
        size_t j = i + 1;
        while (j < items.size() && Mergeable(items[i], items[j])) ++j;
        if (j - i >= 2) {
          MergedRun run{isTransparent, i, j, {}};
          for (size_t k = i; k < j; ++k) {
            const Item& it = items[k];
            const SubMesh r = b.Append(*it.mesh, it.sub, it.model, it.tint);
            if (k == i) run.range.firstIndex = r.firstIndex;
            run.range.indexCount += r.indexCount;
          }
          mergedRuns.push_back(run);
        }
        i = j;
      }
    };
    plan(opaque, false);
    plan(transparent, true);
    b.End();
    stream->Upload();
  }

  // Whether fog worked out at an object's vertices looks the same as per pixel: across a
  // triangle of size s at distance d the distance strays from linear by about s^2 / (8 d), which
  // must stay a small share of the distance over which the fog changes. No triangle is larger
  // than the object's bounding sphere.
  static bool SmallForFog(const Item& it) {
    float fogScale = RenderSettings::fogEndDistance - RenderSettings::fogStartDistance;
    if (RenderSettings::fogMode != FogMode::Linear)
      fogScale = 1.0f / std::max(RenderSettings::fogDensity, 1e-6f);
    const float nearest = std::max(it.distance - it.radius, 1e-3f);
    const float size = 2.0f * it.radius;
    return size * size <= VERTEX_FOG_TOLERANCE * 8.0f * nearest * std::abs(fogScale);
  }

  // Draws the merged run starting at item i of the list, if there is one; returns its end
  // (0 when there is none).
  size_t DrawMergedRun(const std::vector<Item>& items, bool isTransparent, size_t i) {
    if (nextRun >= mergedRuns.size()) return 0;
    const MergedRun& run = mergedRuns[nextRun];
    if (run.transparent != isTransparent || run.first != i) return 0;
    ++nextRun;
    const Item& it = items[i];
    bool oneTint = true;
    for (size_t k = run.first + 1; k < run.end && oneTint; ++k) oneTint = items[k].tint == it.tint;
    bool vertexFog = (it.features & ShaderSources::FOG) != 0;
    for (size_t k = run.first; k < run.end && vertexFog; ++k) vertexFog = SmallForFog(items[k]);
    MeshProgram* p = Program(it.features | ShaderSources::WORLD_SPACE |
                             (oneTint ? ShaderSources::UNIFORM_TINT : 0u) |
                             (vertexFog ? ShaderSources::VERTEX_FOG : 0u));
    if (!p) return run.end;
    UseMeshProgram(*p);
    SetMaterial(*p, it);
    if (oneTint) glUniform4fv(p->color, 1, glm::value_ptr(it.material->color() * it.tint));
    if (it.noCull)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    stream->Bind();
    DrawTriangles(run.range.indexCount, GL_UNSIGNED_INT, run.range.firstIndex);
    stats.drawCalls++;
    stats.instances += static_cast<int>(run.end - run.first);
    stats.triangles += static_cast<int>(run.range.indexCount / 3);
    return run.end;
  }

  // glDrawElements of a triangle list, cut into slices with a flush after each on a software
  // rasteriser (the same triangles in the same order: the same image).
  void DrawTriangles(size_t indexCount, GLenum indexType, size_t firstIndex) {
    const size_t indexBytes = indexType == GL_UNSIGNED_SHORT ? 2 : 4;
    if (!sliceFlushes) {
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), indexType,
                     reinterpret_cast<void*>(firstIndex * indexBytes));
      return;
    }
    for (size_t done = 0; done < indexCount;) {
      const size_t room = (sliceTriangles - std::min(unflushedTriangles, sliceTriangles)) * 3;
      const size_t n = std::min(indexCount - done, std::max<size_t>(room, 3));
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n), indexType,
                     reinterpret_cast<void*>((firstIndex + done) * indexBytes));
      done += n;
      unflushedTriangles += n / 3;
      if (unflushedTriangles >= sliceTriangles) FlushSlice();
    }
  }
  void FlushSlice() {
    if (!sliceFlushes || unflushedTriangles == 0) return;
    glFlush();
    unflushedTriangles = 0;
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
    if (opaque.empty() && transparent.empty()) return;
    instances.resize(opaque.size() + transparent.size());
    auto fill = [&](const std::vector<Item>& items, size_t first, size_t end, size_t base) {
      for (size_t i = first; i < end; ++i) {
        const Item& it = items[i];
        instances[base + i] = {it.model, glm::transpose(glm::inverse(Mat3(it.model))), it.tint};
      }
    };
    if (instancing) {
      fill(opaque, 0, opaque.size(), 0);
      fill(transparent, 0, transparent.size(), opaque.size());
      UploadInstances();
    }
    PlanMergedRuns();
    if (!instancing) {
      // Merged draws carry their matrices in their vertices: only the rest need theirs.
      size_t next[2] = {0, 0};
      for (const MergedRun& run : mergedRuns) {
        const bool t = run.transparent;
        const auto& items = t ? transparent : opaque;
        fill(items, next[t], run.first, t ? opaque.size() : 0);
        next[t] = run.end;
      }
      fill(opaque, next[0], opaque.size(), 0);
      fill(transparent, next[1], transparent.size(), opaque.size());
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (size_t i = 0; i < opaque.size();) {
      if (const size_t end = DrawMergedRun(opaque, false, i)) {
        i = end;
        continue;
      }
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
      if (const size_t end = DrawMergedRun(transparent, true, i)) {
        i = end - 1;
        continue;
      }
      DrawBatch(it, opaque.size() + i, 1);
    }
    glDepthMask(GL_TRUE);
  }

  // Shrinks (and fades) the billboards of sources with a largest on-screen size.
  template <class Ranges>
  void LimitBillboardSizes(const Camera& cam, const Ranges& ranges) {
    const Vec3 forward = cam.transform().forward();
    const float viewHeightPerDistance =
        cam.orthographic ? 0.0f : 2.0f * std::tan(glm::radians(cam.ViewFieldOfView()) * 0.5f);
    for (const auto& r : ranges) {
      if (r.maxScreenSize <= 0.0f || viewHeightPerDistance <= 0.0f) continue;
      for (size_t i = r.first; i < r.first + r.count; ++i) {
        Billboard& b = billboards[i];
        const float depth = std::max(glm::dot(b.position - cameraPos, forward), 1e-3f);
        const float largest = r.maxScreenSize * viewHeightPerDistance * depth;
        const float biggest = std::max(b.size.x, b.size.y);
        if (biggest > largest) {
          b.size *= largest / biggest;
          // The closer past the limit, the fainter: nothing flat and sharp right at the lens.
          b.color.a *= std::clamp(2.0f * largest / biggest - 1.0f, 0.0f, 1.0f);
        }
      }
    }
  }

  void DrawBillboards(World& world, Camera& cam) {
    struct Range {
      size_t first, count;
      BillboardSource::Shape shape;
      bool additive;
      float distance;
      float maxScreenSize;
    };
    std::vector<Range> ranges;
    billboards.clear();
    if (!frameSourcesValid) {
      frameSources = world.FindObjectsOfType<BillboardSource>();
      frameSourcesValid = true;
    }
    for (BillboardSource* src : frameSources) {
      if (!src->enabled() || !(cam.cullingMask & Layers::Bit(src->gameObject().layer))) continue;
      const size_t first = billboards.size();
      src->CollectBillboards(billboards);
      if (billboards.size() == first) continue;
      ranges.push_back({first, billboards.size() - first, src->shape, src->additive,
                        glm::length(src->transform().position() - cameraPos), src->maxScreenSize});
    }
    if (ranges.empty()) return;
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const Range& a, const Range& b) { return a.distance > b.distance; });
    const Vec3 right = cam.transform().right(), up = cam.transform().up();
    LimitBillboardSizes(cam, ranges);
    // Corners placed here, four vertices and two indexed triangles per billboard: the vertex
    // stage of a software rasteriser runs in this thread either way, and one plain draw per
    // source costs it far less than one instanced draw, which it runs instance by instance.
    bbVertices.resize(billboards.size() * 4);
    static constexpr Vec2 CORNERS[4] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
    for (size_t i = 0; i < billboards.size(); ++i) {
      const Billboard& b = billboards[i];
      const float a = glm::radians(b.rotation);
      const float cs = std::cos(a), sn = std::sin(a);
      const Vec2 half = b.size * 0.5f;
      for (int k = 0; k < 4; ++k) {
        const Vec2 c = CORNERS[k];
        const Vec2 r = Vec2(c.x * cs - c.y * sn, c.x * sn + c.y * cs) * half;
        bbVertices[i * 4 + k] = {b.position + right * r.x + up * r.y, c, b.color};
      }
    }
    glBindVertexArray(bbVao);
    glBindBuffer(GL_ARRAY_BUFFER, bbVbo);
    glBufferData(GL_ARRAY_BUFFER, bbVertices.size() * sizeof(BillboardVertex), bbVertices.data(),
                 GL_STREAM_DRAW);
    if (billboards.size() > bbQuadCapacity) {
      // The same two triangles per quad every frame: only grown, never resent otherwise.
      bbQuadCapacity = std::max(billboards.size(), bbQuadCapacity * 2);
      std::vector<uint32_t> idx(bbQuadCapacity * 6);
      for (size_t q = 0; q < bbQuadCapacity; ++q) {
        const uint32_t v = static_cast<uint32_t>(q * 4);
        const uint32_t quad[6] = {v, v + 1, v + 2, v + 2, v + 1, v + 3};
        std::copy(quad, quad + 6, idx.begin() + static_cast<std::ptrdiff_t>(q * 6));
      }
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(uint32_t), idx.data(),
                   GL_STATIC_DRAW);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (const Range& r : ranges) {
      BillboardProgram& prog = billboardPrograms[static_cast<int>(r.shape) & 3];
      glUseProgram(prog.id);
      if (prog.passStamp != passStamp) {
        prog.passStamp = passStamp;
        glUniformMatrix4fv(prog.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
      }
      if (r.additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      DrawTriangles(r.count * 6, GL_UNSIGNED_INT, r.first * 6);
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
    Vec4 px = cam.PixelRect();
    if (!rt)
      px *= Vec4(static_cast<float>(sceneWidth) / static_cast<float>(Screen::Width()),
                 static_cast<float>(sceneHeight) / static_cast<float>(Screen::Height()),
                 static_cast<float>(sceneWidth) / static_cast<float>(Screen::Width()),
                 static_cast<float>(sceneHeight) / static_cast<float>(Screen::Height()));
    const GLint x = static_cast<GLint>(px.x), y = static_cast<GLint>(px.y);
    const GLsizei w = static_cast<GLsizei>(px.z), h = static_cast<GLsizei>(px.w);
    // A target is stored upside down: mirror the viewport's vertical place too.
    const GLint vy = flipped ? rt->Height() - y - h : y;
    glViewport(x, vy, w, h);
    glScissor(x, vy, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    Mat4 proj = cam.ProjectionMatrix();
    const Mat4 view = cam.ViewMatrix();
    Vec4 planes[6];
    FrustumPlanes(proj * view, planes);
    // Pixels per world unit at clip w = 1, and the row of the view-projection that gives w.
    lodScale = 0.5f * std::abs(proj[1][1]) * static_cast<float>(h);
    lodDepthRow = glm::row(proj * view, 3);
    lodOrthographic = cam.orthographic;
    if (flipped) proj = glm::scale(Mat4(1.0f), Vec3(1.0f, -1.0f, 1.0f)) * proj;
    viewProj = proj * view;
    cameraPos = cam.transform().position();
    glFrontFace(flipped ? GL_CCW : GL_CW);
    glCullFace(GL_BACK);
    Collect(world, cam, planes);
    stream = nullptr;
    if (!instancing) {
      auto& s = batchStreams[&cam];
      if (!s) s = std::make_unique<BatchStream>();
      s->lastUsed = frame;
      stream = s.get();
    }
    // The window's cameras that clear everything may keep their still draws in a layer.
    StaticLayer* layer = nullptr;
    if (staticLayersOn && !rt && cam.clearFlags == Camera::ClearFlags::SolidColor) {
      auto& l = staticLayers[&cam];
      if (!l) l = std::make_unique<StaticLayer>();
      l->lastUsed = frame;
      layer = l.get();
    }
    const StaticLayerPlan::Action action =
        layer ? PlanStaticLayer(*layer, cam, x, vy, w, h) : StaticLayerPlan::Action::Direct;
    if (action == StaticLayerPlan::Action::Direct ||
        !LayStaticLayer(*layer, cam, action, x, vy, w, h)) {
      opaque.insert(opaque.end(), stillItems.begin(), stillItems.end());
      stillItems.clear();
      ClearCamera(cam);
    }
    DrawItems();
    DrawBillboards(world, cam);
    FlushSlice();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
  }

  // The window's cameras draw into the scaled picture when the scale is below 1 (and the driver
  // takes its images), else into the window itself.
  void BeginScene() {
    const int w = Screen::Width(), h = Screen::Height();
    sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * renderScale)));
    sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * renderScale)));
    sceneFbo = 0;
    if (canScale && (sceneWidth < w || sceneHeight < h)) {
      const GLenum depth = layerDepthFormat ? layerDepthFormat : GL_DEPTH24_STENCIL8;
      const GLenum attachment =
          depth == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
      if (scaledScene.Prepare(sceneWidth, sceneHeight, depth, attachment)) {
        sceneFbo = scaledScene.framebuffer();
      } else {
        SDL_Log("Render scale off: the driver cannot draw into a %dx%d picture", sceneWidth,
                sceneHeight);
        renderScale = 1.0f;
      }
    }
    if (!sceneFbo) {
      sceneWidth = w;
      sceneHeight = h;
      scaledScene.Release();
    }
  }

  // Drawing called for between frames goes to the window itself.
  void OutsideFrame() {
    if (sceneFbo) return;
    sceneWidth = Screen::Width();
    sceneHeight = Screen::Height();
  }

  // The 3D picture finished: smoothed and, when drawn small, scaled up into the window.
  void EndScene(bool windowDrawn) {
    if (windowDrawn && sceneFbo)
      scaledScene.Present(edgeFilterOn ? &edgeFilter : nullptr, Screen::Width(), Screen::Height());
    else if (windowDrawn && edgeFilterOn)
      edgeFilter.Apply(Screen::Width(), Screen::Height());
    sceneFbo = 0;
    sceneWidth = Screen::Width();
    sceneHeight = Screen::Height();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  void ClearCamera(const Camera& cam) {
    if (cam.clearFlags == Camera::ClearFlags::SolidColor) {
      const Color c = cam.backgroundColor;
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam.clearFlags == Camera::ClearFlags::DepthOnly) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
  }

  // Everything that decides an opaque draw's pixels, or a value that changes every frame when
  // they can change unseen (a texture about to be uploaded, a render target's image).
  uint64_t Look(const Item& it) {
    const std::shared_ptr<Texture> tex = ItemTexture(it);
    if (tex && (tex->gpuOnly || !tex->dirty().Empty())) return ~static_cast<uint64_t>(frame);
    // Pixels sent earlier this frame (for another camera) show in the upload count.
    uint64_t uploads = 0;
    if (tex)
      if (auto t = textures.find(tex.get()); t != textures.end()) uploads = t->second.revision;
    uint64_t k = HashValue(HASH_SEED, it.mesh);
    k = HashValue(k, it.mesh->version());
    k = HashValue(k, it.sub.firstIndex);
    k = HashValue(k, it.sub.indexCount);
    k = HashValue(k, it.material);
    k = HashValue(k, it.material->version());
    k = HashValue(k, tex.get());
    k = HashValue(k, uploads);
    k = HashValue(k, it.features);
    k = HashValue(k, it.noCull);
    k = HashValue(k, it.model);
    return HashValue(k, it.tint);
  }

  // Notes this pass's opaque draws with the camera's layer; for a layer to be drawn or reused,
  // moves the still ones from the opaque list to stillItems.
  StaticLayerPlan::Action PlanStaticLayer(StaticLayer& layer, const Camera& cam, GLint x, GLint y,
                                          GLsizei w, GLsizei h) {
    uint64_t pass = HashValue(HASH_SEED, std::array<GLint, 6>{x, y, w, h, sceneWidth, sceneHeight});
    pass = HashValue(pass, viewProj);
    pass = HashValue(pass, cameraPos);
    pass = HashValue(pass, lightDir);
    pass = HashValue(pass, lightColor);
    pass = HashValue(pass, cam.backgroundColor);
    pass = HashValue(pass, instancing);
    pass = HashValue(pass, RenderSettings::ambientMode);
    pass = HashValue(pass, RenderSettings::ambientSkyColor);
    pass = HashValue(pass, RenderSettings::ambientEquatorColor);
    pass = HashValue(pass, RenderSettings::ambientGroundColor);
    pass = HashValue(pass, RenderSettings::ambientIntensity);
    pass = HashValue(pass, RenderSettings::fog);
    pass = HashValue(pass, RenderSettings::fogMode);
    pass = HashValue(pass, RenderSettings::fogColor);
    pass = HashValue(
        pass, std::array<float, 3>{RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                                   RenderSettings::fogEndDistance});
    layer.plan.BeginFrame(pass);
    stillFlags.resize(opaque.size());
    for (size_t i = 0; i < opaque.size(); ++i) {
      const Item& it = opaque[i];
      stillFlags[i] = layer.plan.Note(it.owner, it.part, Look(it), it.sub.indexCount / 3);
    }
    const StaticLayerPlan::Action action = layer.plan.Decide();
    stillItems.clear();
    if (action == StaticLayerPlan::Action::Direct) return action;
    size_t kept = 0;
    for (size_t i = 0; i < opaque.size(); ++i) {
      if (stillFlags[i])
        stillItems.push_back(opaque[i]);
      else
        opaque[kept++] = opaque[i];
    }
    opaque.resize(kept);
    return action;
  }

  // Building: draws the still items into the window and copies them into the layer. Reusing:
  // copies the layer into the window in place of the camera's clear. Either way the window then
  // holds the still part, colour and depth, for the rest to be drawn over. Drawing in the window
  // rather than into the layer keeps to the shader variants the driver already made for the
  // window's format. False when the layer cannot be used (it is then given up; the window is
  // to be cleared and drawn as usual).
  bool LayStaticLayer(StaticLayer& layer, const Camera& cam, StaticLayerPlan::Action action,
                      GLint x, GLint y, GLsizei w, GLsizei h) {
    const int sw = sceneWidth, sh = sceneHeight;
    const bool build = action == StaticLayerPlan::Action::Build;
    if (build && (!layer.fbo || layer.width != sw || layer.height != sh)) {
      ReleaseStaticLayer(layer);
      glGenFramebuffers(1, &layer.fbo);
      glGenRenderbuffers(1, &layer.colour);
      glGenRenderbuffers(1, &layer.depth);
      glBindRenderbuffer(GL_RENDERBUFFER, layer.colour);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, sw, sh);
      glBindRenderbuffer(GL_RENDERBUFFER, layer.depth);
      glRenderbufferStorage(GL_RENDERBUFFER, layerDepthFormat, sw, sh);
      glBindFramebuffer(GL_FRAMEBUFFER, layer.fbo);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                layer.colour);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, DepthAttachment(), GL_RENDERBUFFER, layer.depth);
      const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
      layer.width = sw;
      layer.height = sh;
      if (!complete) return GiveUpStaticLayers("the layer's framebuffer is incomplete");
    } else if (!build && (!layer.fbo || layer.width != sw || layer.height != sh)) {
      layer.plan.Invalidate();
      return false;
    }
    if (build) {
      ClearCamera(cam);
      std::swap(opaque, stillItems);
      std::vector<Item> later;
      std::swap(transparent, later);
      BatchStream* own = stream;
      if (stream) stream = &layer.stream;
      DrawItems();
      stream = own;
      std::swap(transparent, later);
      std::swap(opaque, stillItems);
      FlushSlice();
    }
    // The first copy each way is checked (once it works it keeps working: same formats, same
    // size); errors left by earlier calls are not its own.
    bool& checked = build ? layer.copiedOut : layer.copiedIn;
    if (!checked)
      while (glGetError() != GL_NO_ERROR) {
      }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, build ? sceneFbo : layer.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, build ? layer.fbo : sceneFbo);
    glBlitFramebuffer(x, y, x + w, y + h, x, y, x + w, y + h,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    if (!checked) {
      if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
        // The still items drawn above stay under the clear that follows.
        return GiveUpStaticLayers("copying the layer failed (GL error " + std::to_string(e) + ")");
      }
      checked = true;
    }
    stats.drawCalls++;
    if (build) layer.plan.Built();
    return true;
  }

  bool GiveUpStaticLayers(const std::string& why) {
    SDL_Log("Still layers off: %s", why.c_str());
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    for (auto& [c, l] : staticLayers) ReleaseStaticLayer(*l);
    staticLayers.clear();
    staticLayersOn = false;
    return false;
  }

  void ReleaseUiLayer() {
    for (GLuint* p : {&uiPremulProgram, &uiFlatPremulProgram, &uiLayerProgram})
      if (*p) glDeleteProgram(*p);
    uiPremulProgram = uiFlatPremulProgram = uiLayerProgram = 0;
    if (uiLayer.fbo) glDeleteFramebuffers(1, &uiLayer.fbo);
    if (uiLayer.tex) glDeleteTextures(1, &uiLayer.tex);
    uiLayer = {};
  }

  bool UiLayerPrograms() {
    if (uiLayerProgram) return true;
    if (uiLayerFailed) return false;
    std::string e;
    uiPremulProgram = LinkProgram(ShaderSources::UiVertex(false),
                                  ShaderSources::UiFragment(false, true), desktop, &e);
    uiFlatPremulProgram = LinkProgram(ShaderSources::UiVertex(true),
                                      ShaderSources::UiFragment(true, true), desktop, &e);
    uiLayerProgram =
        LinkProgram(ShaderSources::COPY_VERTEX, ShaderSources::UI_LAYER_FRAGMENT, desktop, &e);
    if (!uiPremulProgram || !uiFlatPremulProgram || !uiLayerProgram) {
      SDL_Log("UI layer shaders: %s", e.c_str());
      uiLayerFailed = true;
      return false;
    }
    uiPremulScreen = glGetUniformLocation(uiPremulProgram, "uScreenSize");
    uiPremulTex = glGetUniformLocation(uiPremulProgram, "uTex");
    uiFlatPremulScreen = glGetUniformLocation(uiFlatPremulProgram, "uScreenSize");
    uiFlatPremulTex = glGetUniformLocation(uiFlatPremulProgram, "uTex");
    uiLayerTex = glGetUniformLocation(uiLayerProgram, "uTex");
    return true;
  }

  // Whether the layer still shows what the batch (equal to the last one) would draw now.
  bool UiLayerCurrent(const Batch2D& batch, int sw, int sh) {
    if (!uiLayer.valid || uiLayer.width != sw || uiLayer.height != sh) return false;
    if (uiLayer.clips.size() != batch.draws().size()) return false;
    size_t k = 0, n = 0;
    for (const Draw2D& d : batch.draws()) {
      if (d.clip != uiLayer.clips[n++]) return false;
      if (!d.texture) continue;
      if (k >= uiLayer.sources.size()) return false;
      const UiLayer::Source& src = uiLayer.sources[k++];
      if (src.texture.lock() != d.texture || !d.texture->dirty().Empty() ||
          src.linearFilter != d.texture->linearFilter || src.repeat != d.texture->repeat)
        return false;
      auto it = textures.find(d.texture.get());
      if (it == textures.end() || it->second.revision != src.revision) return false;
    }
    return k == uiLayer.sources.size();
  }

  // Draws the batch (already in the UI buffers) into the layer and notes what it drew from.
  bool BuildUiLayer(const Batch2D& batch, int sw, int sh) {
    for (const Draw2D& d : batch.draws())
      if (d.texture && d.texture->gpuOnly) return false;  // its pixels change unseen
    if (!UiLayerPrograms()) return false;
    if (!uiLayer.fbo || uiLayer.width != sw || uiLayer.height != sh) {
      if (!uiLayer.tex) glGenTextures(1, &uiLayer.tex);
      glBindTexture(GL_TEXTURE_2D, uiLayer.tex);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sw, sh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      if (!uiLayer.fbo) glGenFramebuffers(1, &uiLayer.fbo);
      glBindFramebuffer(GL_FRAMEBUFFER, uiLayer.fbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, uiLayer.tex, 0);
      uiLayer.width = sw;
      uiLayer.height = sh;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, uiLayer.fbo);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const bool flat = ui.flat;
    DrawUiRuns(batch, flat ? uiFlatPremulProgram : uiPremulProgram,
               flat ? uiFlatPremulScreen : uiPremulScreen, flat ? uiFlatPremulTex : uiPremulTex, sw,
               sh);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    uiLayer.sources.clear();
    uiLayer.clips.clear();
    for (const Draw2D& d : batch.draws()) {
      uiLayer.clips.push_back(d.clip);
      if (!d.texture) continue;
      auto it = textures.find(d.texture.get());
      uiLayer.sources.push_back({d.texture, it != textures.end() ? it->second.revision : 0,
                                 d.texture->linearFilter, d.texture->repeat});
    }
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vertex2D& v : batch.vertices()) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    // One pixel of margin for the rasteriser's rounding at the edges.
    const int x0 = std::clamp(static_cast<int>(std::floor(lo.x)) - 1, 0, sw);
    const int x1 = std::clamp(static_cast<int>(std::ceil(hi.x)) + 1, 0, sw);
    const int top = std::clamp(static_cast<int>(std::floor(lo.y)) - 1, 0, sh);
    const int bottom = std::clamp(static_cast<int>(std::ceil(hi.y)) + 1, 0, sh);
    uiLayer.x = x0;
    uiLayer.y = sh - bottom;
    uiLayer.w = std::max(0, x1 - x0);
    uiLayer.h = std::max(0, bottom - top);
    uiLayer.valid = true;
    return true;
  }

  void DrawUiLayer(int sw, int sh) {
    glViewport(0, 0, sw, sh);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glScissor(uiLayer.x, uiLayer.y, uiLayer.w, uiLayer.h);
    glUseProgram(uiLayerProgram);
    glUniform1i(uiLayerTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, uiLayer.tex);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.drawCalls++;
    stats.triangles++;
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
  }

  // Runs of draws with one clip and at most one texture become a single draw: plain panels
  // between text runs no longer split them.
  void DrawUiRuns(const Batch2D& batch, GLuint program, GLint screenLoc, GLint texLoc, int sw,
                  int sh) {
    const auto& draws = batch.draws();
    glViewport(0, 0, sw, sh);
    glBindVertexArray(uiVao);
    glUseProgram(program);
    glUniform2f(screenLoc, static_cast<float>(sw), static_cast<float>(sh));
    glUniform1i(texLoc, 0);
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
        DrawTriangles(count, GL_UNSIGNED_INT, first.firstIndex);
        stats.drawCalls++;
        stats.triangles += static_cast<int>(count / 3);
      }
      i = j;
    }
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
    const auto& draws = batch.draws();
    const auto& indices = batch.indices();
    glBindVertexArray(uiVao);
    // A canvas is rebuilt every frame but mostly draws what it drew last time: then nothing
    // needs scanning or sending again.
    if (!ui.Matches(batch)) {
      ui.Remember(batch);
      uiLayer.valid = false;
      uiLayer.sameFrames = 0;
      ui.flat = UniformTriangleColors(batch);
      uiModes.assign(batch.vertices().size(), 0.0f);
      for (const Draw2D& d : draws) {
        const float mode = !d.texture ? 2.0f : d.alphaMask ? 1.0f : 0.0f;
        for (uint32_t i = d.firstIndex; i < d.firstIndex + d.indexCount; ++i)
          uiModes[indices[i]] = mode;
      }
      glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
      glBufferData(GL_ARRAY_BUFFER, batch.vertices().size() * sizeof(Vertex2D),
                   batch.vertices().data(), GL_STREAM_DRAW);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
                   GL_STREAM_DRAW);
      glBindBuffer(GL_ARRAY_BUFFER, uiModeVbo);
      glBufferData(GL_ARRAY_BUFFER, uiModes.size() * sizeof(float), uiModes.data(), GL_STREAM_DRAW);
    } else {
      uiLayer.sameFrames++;
    }
    if (uiLayers && uiLayer.sameFrames > 0 &&
        (UiLayerCurrent(batch, sw, sh) || BuildUiLayer(batch, sw, sh))) {
      DrawUiLayer(sw, sh);
      return;
    }
    // Drawn as it changes (a batch that changes every frame is never worth a layer).
    uiLayer.valid = false;
    const bool flat = ui.flat;
    DrawUiRuns(batch, flat ? uiFlatProgram : uiProgram, flat ? uiFlatScreen : uiScreen,
               flat ? uiFlatTex : uiTex, sw, sh);
  }

  FogProgram* Fog() {
    if (fog.id) return &fog;
    if (fogFailed) return nullptr;
    GLuint id = LinkProgram(ShaderSources::COPY_VERTEX, ShaderSources::HEIGHT_FOG_FRAGMENT, desktop,
                            &error);
    if (!id) {
      SDL_Log("height fog shader: %s", error.c_str());
      fogFailed = true;
      return nullptr;
    }
    auto loc = [&](const char* n) { return glGetUniformLocation(id, n); };
    fog = {id,
           loc("uFlipY"),
           loc("uMainTex"),
           loc("uDepthTex"),
           loc("uHasDepth"),
           loc("uInvViewProj"),
           loc("uCameraPos"),
           loc("uFogColor"),
           loc("uFogParams")};
    return &fog;
  }

  // The image through the height fog, reading the depth the material names.
  void FogBlit(const std::shared_ptr<Texture>& src, const std::shared_ptr<RenderTexture>& dst,
               const Material& mat) {
    FogProgram* p = Fog();
    if (!p) return Blit(src, dst, nullptr);
    BindTarget(dst);
    if (dst)
      glViewport(0, 0, dst->Width(), dst->Height());
    else
      glViewport(0, 0, sceneWidth, sceneHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(p->id);
    glUniform1i(p->mainTex, 0);
    glUniform1i(p->depthTex, 1);
    glUniform1i(p->flip, flipped ? 0 : 1);
    const Mat4 inv = mat.GetMatrix("_Matrix_Inv_VP");
    glUniformMatrix4fv(p->invViewProj, 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(p->cameraPos, 1, glm::value_ptr(cameraPos));
    const Color fc =
        mat.HasColor("_FogColor") ? mat.GetColor("_FogColor") : RenderSettings::fogColor;
    glUniform4fv(p->color, 1, glm::value_ptr(fc));
    glUniform4f(p->params, mat.GetFloat("_FogHeight", 0.0f), mat.GetFloat("_FogFalloff", 1.0f),
                mat.GetFloat("_FogDensity", 0.15f), mat.GetFloat("_FogStart", 0.0f));
    const auto depth = mat.GetTexture("_CameraDepthTexture");
    auto d = depth ? textures.find(depth.get()) : textures.end();
    const bool hasDepth = d != textures.end() && d->second.owner.lock() == depth;
    glUniform1i(p->hasDepth, hasDepth ? 1 : 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, hasDepth ? d->second.tex : whiteTex);
    BindTexture(src);  // unit 0
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.drawCalls++;
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
  }

  // A cached off-screen image the size of what the camera draws into.
  std::shared_ptr<RenderTexture>& EffectTarget(
      std::unordered_map<const Camera*, std::shared_ptr<RenderTexture>>& cache, const Camera& cam,
      bool depthTexture) {
    const Vec2 size = cam.targetTexture ? cam.TargetSize() : Vec2(sceneWidth, sceneHeight);
    const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
    auto& rt = cache[&cam];
    if (!rt || rt->Width() != w || rt->Height() != h || (depthTexture && !rt->depthTexture()))
      rt = RenderTexture::Create(w, h, true);
    if (depthTexture) rt->RequestDepthTexture();
    return rt;
  }

  void Blit(const std::shared_ptr<Texture>& src, const std::shared_ptr<RenderTexture>& dst,
            const Material* mat) {
    if (mat && mat->shader == Shaders::HEIGHT_FOG) return FogBlit(src, dst, *mat);
    if (!mat) mat = copyMaterial.get();
    BindTarget(dst);
    if (dst)
      glViewport(0, 0, dst->Width(), dst->Height());
    else
      glViewport(0, 0, sceneWidth, sceneHeight);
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
  impl_->sliceTriangles =
      std::max(MIN_SLICE_TRIANGLES,
               static_cast<size_t>(std::max(impl_->stats.triangles, 0)) / MAX_SLICES_PER_FRAME);
  impl_->stats = {};
  impl_->frame++;
  impl_->BeginScene();
  impl_->PickLight(world);
  // One search of the scene for everything the frame needs besides the registered renderers.
  std::vector<Camera*> cams;
  std::vector<ImageEffect*> effects;
  impl_->frameSources.clear();
  for (Component* c : world.FindObjectsOfType<Component>()) {
    const std::type_info& type = typeid(*c);
    if (type == typeid(Transform) || type == typeid(MeshRenderer)) continue;  // the most common
    if (auto* cam = dynamic_cast<Camera*>(c); cam && cam->enabled()) cams.push_back(cam);
    if (auto* e = dynamic_cast<ImageEffect*>(c); e && e->enabled()) effects.push_back(e);
    if (auto* b = dynamic_cast<BillboardSource*>(c)) impl_->frameSources.push_back(b);
  }
  impl_->frameSourcesValid = true;
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Cameras with targets first, so the window's cameras can show what they drew.
  std::stable_partition(cams.begin(), cams.end(),
                        [](const Camera* c) { return c->targetTexture != nullptr; });
  std::unordered_map<const Camera*, std::shared_ptr<RenderTexture>> usedSources, usedSpares;
  for (Camera* c : cams) {
    std::vector<ImageEffect*> mine;
    bool depth = false;
    for (ImageEffect* e : effects)
      if (e->EffectCamera() == c) {
        mine.push_back(e);
        depth |= e->needsDepthTexture;
      }
    if (mine.empty()) {
      impl_->RenderCamera(world, *c);
      continue;
    }
    // Draw the camera off-screen, then pass the image along the effects to where it belongs.
    std::shared_ptr<RenderTexture> src = impl_->EffectTarget(impl_->effectSources, *c, depth);
    usedSources[c] = src;
    const std::shared_ptr<CameraTarget> target = c->targetTexture;
    c->targetTexture = src;
    impl_->RenderCamera(world, *c);
    c->targetTexture = target;
    const auto finalDst = std::dynamic_pointer_cast<RenderTexture>(target);
    for (size_t i = 0; i < mine.size(); ++i) {
      std::shared_ptr<RenderTexture> dst = finalDst;
      if (i + 1 < mine.size()) {
        auto& spare = usedSpares[c];
        if (!spare) spare = impl_->EffectTarget(impl_->effectSpares, *c, false);
        dst = src == spare ? usedSources[c] : spare;
      }
      mine[i]->OnRenderImage(*this, *c, src, dst);
      impl_->frameSourcesValid = false;
      src = dst;
    }
  }
  // Cameras that lost their effects give their images back.
  impl_->effectSources = std::move(usedSources);
  impl_->effectSpares = std::move(usedSpares);
  impl_->frameSourcesValid = false;
  const bool windowDrawn =
      std::any_of(cams.begin(), cams.end(), [](const Camera* c) { return !c->targetTexture; });
  impl_->EndScene(windowDrawn);
  if (ui) impl_->DrawBatch2D(*ui);
  impl_->CollectGarbage();
}

void Renderer::RenderCamera(World& world, Camera& camera) {
  if (!impl_->ready) return;
  impl_->OutsideFrame();
  impl_->PickLight(world);
  impl_->RenderCamera(world, camera);
}

void Renderer::DrawBatch2D(const Batch2D& batch) {
  if (impl_->ready) impl_->DrawBatch2D(batch);
}

void Renderer::Blit(const std::shared_ptr<Texture>& src, const std::shared_ptr<RenderTexture>& dst,
                    const Material* material) {
  if (!impl_->ready) return;
  impl_->OutsideFrame();
  impl_->Blit(src, dst, material);
}

PixelImage Renderer::ReadPixels(const std::shared_ptr<RenderTexture>& source) {
  if (!impl_->ready) return {};
  return impl_->ReadPixels(source);
}

void Renderer::WarmUp() {
  if (!impl_->ready || impl_->warmedUp) return;
  impl_->warmedUp = true;
  if (impl_->staticLayersOn && !impl_->WarmStaticLayerCopy()) impl_->staticLayersOn = false;
}

void Renderer::SetStaticLayers(bool on) {
  if (!on && impl_->ready) {
    for (auto& [c, l] : impl_->staticLayers) impl_->ReleaseStaticLayer(*l);
    impl_->staticLayers.clear();
  }
  impl_->staticLayersOn = on && impl_->layerDepthFormat != 0;
}
bool Renderer::staticLayers() const {
  return impl_->staticLayersOn;
}

void Renderer::SetEdgeFilter(bool on) {
  impl_->edgeFilterOn = on && (!impl_->ready || impl_->edgeFilter.ready());
}
bool Renderer::edgeFilter() const {
  return impl_->edgeFilterOn;
}

void Renderer::SetRenderScale(float scale) {
  impl_->renderScale = std::clamp(scale, 0.1f, 1.0f);
}
float Renderer::renderScale() const {
  return impl_->renderScale;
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
