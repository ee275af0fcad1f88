#include "engine/render/MetaballRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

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
  const int tw = std::max(1, static_cast<int>(px.z) / scale);
  const int th = std::max(1, static_cast<int>(px.w) / scale);
  if (!target_ || target_->Width() != tw || target_->Height() != th) {
    target_ = RenderTexture::Create(tw, th, false);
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

  // The drops' extent on the screen: the quads cover only that (plus the soft rims), so an
  // empty or small pour costs little; with no drops in view nothing is drawn at all.
  const float w = px.z, h = px.w;
  float x0 = w, y0 = h, x1 = 0.0f, y1 = 0.0f;
  const float viewHalfH = view->orthographic
                              ? view->ViewOrthographicSize()
                              : std::tan(0.5f * view->ViewFieldOfView() * 0.017453292f);
  for (const SpriteRenderer* s : world().System<RenderRegistry>().sprites) {
    if (s->gameObject().layer != Layer()) continue;
    const Transform& t = s->transform();
    const Vec3 sp = view->WorldToScreenPoint(t.position());
    if (sp.z <= view->nearClipPlane) continue;
    const Vec3 ls = t.lossyScale();
    const float half = 0.5f * std::max(s->size.x * ls.x, s->size.y * ls.y);
    const float r = half * h / (2.0f * (view->orthographic ? viewHalfH : viewHalfH * sp.z));
    x0 = std::min(x0, sp.x - r), x1 = std::max(x1, sp.x + r);
    y0 = std::min(y0, sp.y - r), y1 = std::max(y1, sp.y + r);
  }
  const float pad = 2.0f * static_cast<float>(scale);
  x0 = std::max(0.0f, x0 - pad), y0 = std::max(0.0f, y0 - pad);
  x1 = std::min(w, x1 + pad), y1 = std::min(h, y1 + pad);
  const bool any = x1 > x0 && y1 > y0;
  for (Component* c : {static_cast<Component*>(cam), static_cast<Component*>(surface_.Get()),
                       static_cast<Component*>(outline_.Get())})
    if (c->enabled() != any) c->SetEnabled(any);
  if (!any) return;

  const float d = std::max(planeDistance, view->nearClipPlane * 2.0f);
  for (MeshRenderer* r : {surface_.Get(), outline_.Get()}) {
    const float dist = r == outline_.Get() ? d + OUTLINE_BEHIND : d;
    const float halfH = view->orthographic ? viewHalfH : dist * viewHalfH;
    const float halfW = halfH * view->Aspect();
    Transform& t = r->transform();
    // The rectangle's middle and size in the camera's frame at that distance (y up).
    const float cx = (0.5f * (x0 + x1) / w - 0.5f) * 2.0f * halfW;
    const float cy = (0.5f - 0.5f * (y0 + y1) / h) * 2.0f * halfH;
    t.SetLocalPosition(Vec3(cx, cy, dist));
    t.SetLocalScale(Vec3((x1 - x0) / w * 2.0f * halfW, (y1 - y0) / h * 2.0f * halfH, 1.0f));
    Material& m = r->material();
    m.SetMainTexture(target_->texture());
    // The quad's uv runs from the picture's top left; it shows that part of the picture.
    m.SetVector("_MainTex_ST", Vec4((x1 - x0) / w, (y1 - y0) / h, x0 / w, y0 / h));
    // The frame count makes every frame's draw a new one, so nothing keeps an old picture of
    // the liquid.
    m.SetFloat("_Frame", static_cast<float>(frames_ & 0xffff));
  }
  ++frames_;
}

}  // namespace eng
