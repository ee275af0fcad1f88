#include "engine/render/MetaballRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {
constexpr int DROP_TEXTURE_SIZE = 32;
// The outline's quad lies this much behind the surface's, so the surface wins where both show.
constexpr float OUTLINE_BEHIND = 0.002f;
// The cut pictures' alpha is the coverage times this (and the cut level with it), so whatever
// passes the cut is written fully opaque: the window's alpha stays whole under the liquid.
constexpr float ALPHA_GAIN = 16.0f;

std::shared_ptr<Material> CutMaterial(float cut, float shade) {
  auto m = Material::Create(Shaders::UNLIT);
  m->renderQueue = RenderQueue::ALPHA_TEST;
  m->doubleSided = true;
  m->SetFloat("_Cutoff", cut * ALPHA_GAIN);
  m->SetColor(Color(shade, shade, shade, ALPHA_GAIN));
  return m;
}
}  // namespace

int MetaballRenderer::Layer() {
  static const int layer = Layers::Claim(LAYER_NAME);
  return layer;
}

std::shared_ptr<Texture> MetaballRenderer::DropTexture() {
  static const std::shared_ptr<Texture> tex = [] {
    auto t = Texture::Create(DROP_TEXTURE_SIZE, DROP_TEXTURE_SIZE, Color(1.0f, 1.0f, 1.0f, 0.0f));
    const float half = 0.5f * DROP_TEXTURE_SIZE;
    for (int y = 0; y < DROP_TEXTURE_SIZE; ++y)
      for (int x = 0; x < DROP_TEXTURE_SIZE; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f - half) / half;
        const float dy = (static_cast<float>(y) + 0.5f - half) / half;
        const float r2 = std::min(1.0f, dx * dx + dy * dy);
        // A smooth bump: two neighbours half a sprite apart sum past the surface's cut.
        const float a = (1.0f - r2) * (1.0f - r2);
        t->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, a));
      }
    return t;
  }();
  return tex;
}

void MetaballRenderer::DropSprite(GameObject& go, const Color& color, float size) {
  go.layer = Layer();
  auto& s = go.AddComponent<SpriteRenderer>();
  s.texture = DropTexture();
  s.color = color;
  s.size = Vec2(size);
}

void MetaballRenderer::Awake() {
  view_ = gameObject().GetComponent<Camera>();
  auto& camGo = GameObject::Create("MetaballCamera", &transform());
  Camera& cam = camGo.AddComponent<Camera>();
  cam.cullingMask = Layers::Bit(Layer());
  cam.clearFlags = Camera::ClearFlags::SolidColor;
  dropCamera_ = &cam;
  auto quad = Primitives::Quad(1.0f, 1.0f);
  auto& outlineGo = GameObject::Create("MetaballOutline", &transform());
  outline_ = &outlineGo.AddComponent<MeshRenderer>(quad, CutMaterial(OUTLINE_CUT, OUTLINE_SHADE));
  outline_->castShadows = outline_->receiveShadows = false;
  auto& surfaceGo = GameObject::Create("MetaballSurface", &transform());
  surface_ = &surfaceGo.AddComponent<MeshRenderer>(quad, CutMaterial(SURFACE_CUT, 1.0f));
  surface_->castShadows = surface_->receiveShadows = false;
  Follow();
}

void MetaballRenderer::OnEnable() {
  if (Camera* v = view_.Get()) v->cullingMask &= ~Layers::Bit(Layer());
  for (Component* c :
       {static_cast<Component*>(dropCamera_.Get()), static_cast<Component*>(surface_.Get()),
        static_cast<Component*>(outline_.Get())})
    if (c) c->gameObject().SetActive(true);
}

void MetaballRenderer::OnDisable() {
  for (Component* c :
       {static_cast<Component*>(dropCamera_.Get()), static_cast<Component*>(surface_.Get()),
        static_cast<Component*>(outline_.Get())})
    if (c) c->gameObject().SetActive(false);
}

void MetaballRenderer::LateUpdate() {
  Follow();
}

void MetaballRenderer::Follow() {
  Camera* view = view_.Get();
  Camera* cam = dropCamera_.Get();
  if (!view || !cam || !surface_ || !outline_) return;
  // The view draws the surface, never the drops themselves.
  view->cullingMask &= ~Layers::Bit(Layer());
  const Vec4 px = view->PixelRect();
  const int scale = std::max(1, downscale);
  const int w = std::max(1, static_cast<int>(px.z) / scale);
  const int h = std::max(1, static_cast<int>(px.w) / scale);
  if (!target_ || target_->Width() != w || target_->Height() != h) {
    target_ = RenderTexture::Create(w, h, false);
    target_->texture()->linearFilter = true;
    cam->targetTexture = target_;
  }
  cam->orthographic = view->orthographic;
  cam->fieldOfView = view->fieldOfView;
  cam->orthographicSize = view->orthographicSize;
  cam->minAspect = view->minAspect;
  cam->nearClipPlane = view->nearClipPlane;
  cam->farClipPlane = view->farClipPlane;
  cam->depth = view->depth - 1.0f;
  cam->backgroundColor = Color(fluidColor.r, fluidColor.g, fluidColor.b, 0.0f);

  // Quads that fill the view at their distance, showing the drops' picture.
  const float d = std::max(planeDistance, view->nearClipPlane * 2.0f);
  for (MeshRenderer* r : {surface_.Get(), outline_.Get()}) {
    const float dist = r == outline_.Get() ? d + OUTLINE_BEHIND : d;
    const float height =
        view->orthographic ? 2.0f * view->ViewOrthographicSize()
                           : 2.0f * dist * std::tan(0.5f * view->ViewFieldOfView() * 0.017453292f);
    Transform& t = r->transform();
    t.SetLocalPosition(Vec3(0.0f, 0.0f, dist));
    t.SetLocalScale(Vec3(height * view->Aspect(), height, 1.0f));
    Material& m = r->material();
    m.SetMainTexture(target_->texture());
    // The frame count makes every frame's draw a new one, so nothing keeps an old picture of
    // the liquid.
    m.SetFloat("_Frame", static_cast<float>(frames_ & 0xffff));
  }
  ++frames_;
}

}  // namespace eng
