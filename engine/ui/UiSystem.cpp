/*
 * Walks the active canvases depth first and hands each element to a callback with its geometry,
 * alpha, clip and draw position already resolved. Layout, drawing and ray tests all use this one
 * walk, so they agree on order and clipping. Drawing and ray tests first run the layout pass,
 * because their own walk reads the rectangles it sets. The event system holds a pointer to this
 * object from construction until destruction.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// A negative width means no clip, so the other rectangle is returned as it is.
Vec4 Intersect(Vec4 a, Vec4 b) {
  if (a.z < 0.0f) return b;
  if (b.z < 0.0f) return a;
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  // Rectangles that do not meet must give size 0, not a negative one that would read as no clip:
  // spans 0 to 10 and 20 to 30 give x0 20, x1 10 and width 0.
  return Vec4(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool InClip(Vec4 clip, Vec2 p) {
  // The right and bottom limits are exclusive, so a zero-sized clip contains no point.
  return clip.z < 0.0f ||
         (p.x >= clip.x && p.y >= clip.y && p.x < clip.x + clip.z && p.y < clip.y + clip.w);
}

// Geometry, alpha, blocks and clip are passed by value, so what an element changes reaches its
// children but not its siblings. Depth is a reference, so numbering runs on through the whole
// walk.
void Walk(GameObject& go, const Canvas& canvas, RectTransform::Geometry geometry, float alpha,
          bool blocks, Vec4 clip, int& depth,
          const std::function<void(const UiSystem::Element&)>& fn) {
  if (!go.activeInHierarchy()) return;
  // One pass over the components: the walk runs for every ray and every build.
  RectTransform* rt = nullptr;
  Mask* mask = nullptr;
  Graphic* graphic = nullptr;
  LayoutGroup* layout = nullptr;
  Transform* const self = &go.transform();
  for (const auto& c : go.components()) {
    Component* comp = c.get();
    if (comp == self || !comp->IsAlive()) continue;
    auto* part = dynamic_cast<UiPart*>(comp);
    if (!part) continue;
    // The static casts below rely on uiKind: a part that reports a kind must derive from that
    // kind's class. For all kinds but Group the first match wins.
    switch (part->uiKind) {
      case UiPart::Kind::Rect:
        if (!rt) rt = static_cast<RectTransform*>(part);
        break;
      case UiPart::Kind::Graphic:
        if (!graphic && part->enabled()) graphic = static_cast<Graphic*>(part);
        break;
      case UiPart::Kind::Group:
        if (part->enabled()) {
          auto* cg = static_cast<CanvasGroup*>(part);
          // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25. A group also affects the
          // graphic on its own object, as fn runs after this loop.
          alpha *= cg->alpha;
          blocks = blocks && cg->blocksRaycasts;
        }
        break;
      case UiPart::Kind::Mask:
        if (!mask && part->enabled()) mask = static_cast<Mask*>(part);
        break;
      case UiPart::Kind::Layout:
        if (!layout && part->enabled()) layout = static_cast<LayoutGroup*>(part);
        break;
    }
  }
  const bool isCanvas = &go == &canvas.gameObject();
  // The canvas object keeps the root rectangle it was given. An object without a RectTransform
  // keeps its parent's area.
  if (rt && !isCanvas) geometry = rt->ChildGeometry(geometry);
  fn(UiSystem::Element{go, canvas, rt, geometry, graphic, layout, !(mask && !mask->showMaskGraphic),
                       alpha, blocks, clip, depth++});
  // Narrowed only after fn, so a mask clips its children but not its own graphic.
  if (mask) clip = Intersect(clip, RectTransform::ScreenRectOf(canvas, geometry));
  // Copy: a handler may reparent while we walk.
  const std::vector<Transform*> children = go.transform().children();
  for (Transform* child : children) {
    RectTransform::Geometry area = geometry;
    // Direct children of the canvas get their area from the canvas, which may depend on the child.
    if (isCanvas) area.rect = canvas.ChildArea(child->gameObject().GetComponent<RectTransform>());
    Walk(child->gameObject(), canvas, area, alpha, blocks, clip, depth, fn);
  }
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
  world.System<EventSystem>().AddUiRaycaster(this);
}

UiSystem::~UiSystem() {
  // Looked up without assuming it exists, as the event system may already be gone when the world
  // is torn down.
  if (auto* events = world_.FindSystem<EventSystem>()) events->RemoveUiRaycaster(this);
}

UiSystem& UiSystem::Get() {
  return World::Current().System<UiSystem>();
}

void UiSystem::Register(Canvas& c) {
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}
void UiSystem::Unregister(Canvas& c) {
  std::erase(canvases_, &c);
}

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<Canvas*> out;
  // Registered canvases may be inactive or nested, so they are filtered on each call.
  for (Canvas* c : canvases_)
    if (c->IsAlive() && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
  // Stable, so canvases with equal sortOrder stay in registration order.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void UiSystem::ForEachElement(const std::function<void(const Element&)>& fn) {
  // Shared by all canvases, so an element of a later canvas has a higher depth than those of
  // earlier ones.
  int depth = 0;
  for (Canvas* c : Canvases()) {
    const Vec2 size = c->Size();
    const RectTransform::Geometry root{Vec4(0.0f, 0.0f, size.x, size.y), Mat3(1.0f)};
    // Starts fully opaque, open to rays and, through the negative width, unclipped.
    Walk(c->gameObject(), *c, root, 1.0f, true, Vec4(0, 0, -1, -1), depth, fn);
  }
}

void UiSystem::UpdateLayout() {
  // Parents first, so a group inside a group sees its final size.
  ForEachElement([](const Element& e) {
    if (e.layout) e.layout->Apply();
  });
}

void UiSystem::BuildBatch(Batch2D& batch) {
  UpdateLayout();
  ForEachElement([&](const Element& e) {
    if (!e.graphic || !e.drawGraphic || e.alpha <= 0.0f) return;
    UiDrawContext ctx{batch, e.canvas, e.geometry, e.alpha, e.clip};
    e.graphic->Populate(ctx);
  });
}

const Batch2D& UiSystem::FrameBatch() {
  const int64_t frame = world_.FramesRun();
  // Later calls in the same frame return the same batch, so a UI change made after the first one
  // is drawn from the next frame.
  if (frame != builtFrame_) {
    frameBatch_.Clear();
    BuildBatch(frameBatch_);
    builtFrame_ = frame;
  }
  return frameBatch_;
}

void UiSystem::Raycast(Vec2 screen, std::vector<UiRaycastHit>& hits) {
  UpdateLayout();
  ForEachElement([&](const Element& e) {
    Graphic* g = e.graphic;
    // The cheap flag and clip tests come before the graphic's own HitTest. Hits are added in draw
    // order, the topmost last.
    if (!g || !g->raycastTarget || !e.blocksRaycasts || !InClip(e.clip, screen)) return;
    if (!g->HitTest(e.canvas, e.geometry, screen)) return;
    hits.push_back(
        UiRaycastHit{Ref<GameObject>(&e.object), e.canvas.sortOrder, e.depth, g->ignoreForOverUi});
  });
}

}  // namespace eng
