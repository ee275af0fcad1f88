#pragma once
#include <memory>
#include <string>

#include "engine/render/Batch2D.h"
#include "engine/render/Material.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderTexture.h"

namespace eng {

class World;
class Camera;

// Draws a world with OpenGL ES 3.0 (or desktop GL 3.3 core running the same shaders). Every GL
// object is made lazily from the CPU-side meshes, textures and targets, so scene code never
// needs a context. Create, use and destroy a Renderer while its GL context is current.
//
// One frame: every enabled camera in depth order (its clear, opaque draws batched by material
// and mesh and drawn instanced, then transparent draws and sprites back to front, lines and
// trails, billboards), the window's picture smoothed along its edges, then the UI batch over
// the whole window. Without instancing, neighbouring
// small meshes that share a material are merged into one draw of pre-placed vertices. A mesh
// with coarser variants (round primitives have them) is drawn from the one its on-screen size
// allows (Mesh::ForScreenSize). On a software rasteriser the frame is handed over in slices, so
// its threads draw while the next slice is prepared, a UI batch that stays the same from one
// frame to the next is drawn once into a layer that later frames lay over in a single pass, and
// the opaque draws of a window camera that stay the same are drawn once into a layer of colour
// and depth that later frames copy in place of the camera's clear.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Compiles the shaders. False, with a message, when there is no usable context.
  bool Init(std::string* error = nullptr);
  bool initialized() const;

  // Draws the world's cameras into their targets (the window is Screen::Width x Height), then
  // the UI batch if one is given. Straight (not premultiplied) alpha throughout.
  void Render(World& world, const Batch2D* ui = nullptr);
  void RenderCamera(World& world, Camera& camera);
  // UI triangles over whatever is drawn, in Screen pixels (the drawable: on high-DPI screens
  // that is more than the window's size in points). Straight alpha.
  void DrawBatch2D(const Batch2D& batch);

  // Full-screen copy of src into dst (null: the window) with the copy shader, tinted by the
  // material's _Color and placed by its _MainTex_ST (scale, offset); null: a plain copy.
  void Blit(const std::shared_ptr<Texture>& src, const std::shared_ptr<RenderTexture>& dst,
            const Material* material = nullptr);

  // Smoothing the 3D picture's edges before the UI goes on (EdgeFilter): on by default.
  void SetEdgeFilter(bool on);
  bool edgeFilter() const;

  // The share of the window's width and height the window's 3D picture is drawn at (0.1 to 1;
  // 1 by default) before it is scaled up; the UI is always drawn at the window's full size.
  // Drawing scaled needs images the driver can draw into: where it refuses them the scale goes
  // back to 1, with a log line.
  void SetRenderScale(float scale);
  float renderScale() const;

  // Instanced drawing of equal mesh + material runs. On by default except on software
  // rasterisers, where plain draws are faster.
  void SetInstancing(bool on);
  bool instancing() const;

  // Makes now what the driver would otherwise make on first use in the middle of play (the
  // copy shaders of still layers: tens of ms on a software rasteriser). For a moment when a
  // stall does not show, such as under a loading screen after its first frame; once.
  void WarmUp();

  // Keeping the still part of a window camera's picture between frames (see StaticLayerPlan).
  // On by default on software rasterisers whose window depth buffer a layer can match.
  void SetStaticLayers(bool on);
  bool staticLayers() const;

  // Pixels of the window (null) or of a render target, row 0 at the top.
  PixelImage ReadPixels(const std::shared_ptr<RenderTexture>& source = nullptr);
  void Finish();

  struct Stats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
    long texelsUploaded = 0;
  };
  // Counts since the last Render (or ResetStats).
  const Stats& stats() const;
  void ResetStats();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
