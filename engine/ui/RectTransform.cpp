/*
 * Turns anchors, pivot and sizeDelta into a Geometry: a rectangle around the pivot and a matrix to
 * canvas space. ComputeGeometry climbs to the nearest parent rectangle or the root canvas, and
 * ChildGeometry applies one level at a time on the way back. Nothing is cached, so each rect, size
 * or screen query repeats the climb and sees field changes at once. Window pixel queries then go
 * through the Canvas for scale, offset and the y flip.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {

Mat3 Translate(Vec2 t) {
  Mat3 m(1.0f);
  m[2] = Vec3(t, 1.0f);
  return m;
}

// The columns are the turned axes, each multiplied by its own scale, so scaling happens along the
// element's axes before the turn.
Mat3 RotateScale(float degrees, Vec2 s) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r), sn = std::sin(r);
  Mat3 m(1.0f);
  m[0] = Vec3(c * s.x, sn * s.x, 0.0f);
  m[1] = Vec3(-sn * s.y, c * s.y, 0.0f);
  return m;
}

Vec2 Apply(const Mat3& m, Vec2 p) {
  return Vec2(m * Vec3(p, 1.0f));
}

}  // namespace

void RectTransform::Stretch() {
  anchorMin = Vec2(0.0f);
  anchorMax = Vec2(1.0f);
  anchoredPosition = Vec2(0.0f);
  sizeDelta = Vec2(0.0f);
}

RectTransform* RectTransform::parentRect() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* r = t->gameObject().GetComponent<RectTransform>()) return r;
  return nullptr;
}

// Keeps overwriting found on the way up, so the topmost canvas wins over nested ones; the search
// includes this object.
Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

RectTransform::Geometry RectTransform::ComputeGeometry() const {
  // On the root canvas object itself, anchors, sizeDelta and the safe area are ignored.
  if (auto* c = gameObject().GetComponent<Canvas>(); c && c->IsRootCanvas()) {
    const Vec2 s = c->Size();
    return Geometry{Vec4(0.0f, 0.0f, s.x, s.y), Mat3(1.0f)};
  }
  // The parent's rectangle: the nearest ancestor with a RectTransform, or the canvas itself.
  Geometry parent{Vec4(0.0f), Mat3(1.0f)};
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    // The canvas test must come before the RectTransform test: a root canvas that has both would
    // otherwise hand down its full rectangle and bypass ChildArea. Objects in between without a
    // RectTransform are passed over, so their scale and rotation have no effect here.
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->IsRootCanvas()) {
      parent.rect = c->ChildArea(this);
      break;
    }
    if (auto* p = t->gameObject().GetComponent<RectTransform>()) {
      parent = p->ComputeGeometry();
      break;
    }
  }
  return ChildGeometry(parent);
}

// In a parent rectangle (0, 0, 1000, 500), anchors from (0, 0) to (1, 1), a centred pivot and
// sizeDelta (-40, -20) give a size of 960x480, the pivot at (500, 250) and rect (-480, -240, 960,
// 480).
RectTransform::Geometry RectTransform::ChildGeometry(const Geometry& parent) const {
  const Vec4& pr = parent.rect;
  const Vec2 pMin(pr.x, pr.y), pSize(pr.z, pr.w);
  const Vec2 aMin = pMin + anchorMin * pSize;
  const Vec2 aMax = pMin + anchorMax * pSize;
  const Vec2 sz = (anchorMax - anchorMin) * pSize + sizeDelta;
  const Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
  Geometry g;
  g.rect = Vec4(-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y);
  const Vec3 scale = transform().localScale();
  const Quat q = transform().localRotation();
  // Only a z turn makes sense on a flat canvas; skip the Euler decomposition when there is none.
  const float rotZ =
      (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) ? 0.0f : transform().localEulerAngles().z;
  // Applied right to left: scale and turn about the pivot, which is the origin of g.rect, move the
  // pivot into place in the parent, then follow the parent's own mapping. Another order would turn
  // the element about the wrong point.
  g.toCanvas = parent.toCanvas * Translate(pivotPos) * RotateScale(rotZ, Vec2(scale.x, scale.y));
  return g;
}

Vec4 RectTransform::ScreenRectOf(const Canvas& c, const Geometry& g) {
  const Vec4& r = g.rect;
  const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}, {r.x + r.z, r.y}};
  Vec2 lo(0.0f), hi(0.0f);
  // A turned element can have its extremes at any corner, so all four are mapped. The first one
  // seeds the bounds, keeping the initial zeros out of the result.
  for (int i = 0; i < 4; ++i) {
    const Vec2 s = c.CanvasToScreen(Apply(g.toCanvas, corners[i]));
    lo = i ? glm::min(lo, s) : s;
    hi = i ? glm::max(hi, s) : s;
  }
  return Vec4(lo, hi - lo);
}

Vec2 RectTransform::ScreenToLocalOf(const Canvas& c, const Geometry& g, Vec2 screen) {
  // Such a matrix cannot be inverted usefully; the far-off point makes Contains miss.
  if (std::abs(glm::determinant(g.toCanvas)) < 1e-12f) return Vec2(1e30f);  // scaled to nothing
  return Apply(glm::inverse(g.toCanvas), c.ScreenToCanvas(screen));
}

bool RectTransform::Contains(const Canvas& c, const Geometry& g, Vec2 screen) {
  const Vec4& r = g.rect;
  const Vec2 p = ScreenToLocalOf(c, g, screen);
  // The upper edges are exclusive, so a point on the border between two adjoining elements hits
  // just one, and an element of zero size is not hit.
  return p.x >= r.x && p.y >= r.y && p.x < r.x + r.z && p.y < r.y + r.w;
}

void RectTransform::SetSize(Vec2 size) {
  Vec2 pSize(0.0f);
  if (RectTransform* p = parentRect())
    pSize = p->size();
  else if (Canvas* c = canvas())
    pSize = c->Size();
  // Inverts the size formula in ChildGeometry, so anchors must be set first: a width of 960 in a
  // 1000 wide parent with anchors 0 to 1 stores -40.
  sizeDelta = size - (anchorMax - anchorMin) * pSize;
}

Vec4 RectTransform::rect() const {
  return ComputeGeometry().rect;
}

Mat3 RectTransform::LocalToCanvas() const {
  return ComputeGeometry().toCanvas;
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
  const Geometry g = ComputeGeometry();
  const Vec4& r = g.rect;
  const Mat3& m = g.toCanvas;
  return {Apply(m, {r.x, r.y}), Apply(m, {r.x, r.y + r.w}), Apply(m, {r.x + r.z, r.y + r.w}),
          Apply(m, {r.x + r.z, r.y})};
}

Vec4 RectTransform::CanvasRect() const {
  const auto c = CanvasCorners();
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Vec4(lo, hi - lo);
}

Vec4 RectTransform::ReferenceRect() const {
  const Vec4 r = CanvasRect();
  const Canvas* c = canvas();
  const float h = c ? c->Size().y : 0.0f;
  // Measures from the top edge instead: on a canvas 1920 high, a box at y 100 with height 200 gets
  // y 1920 - 300 = 1620.
  return Vec4(r.x, h - (r.y + r.w), r.z, r.w);
}

// Without a canvas there is no pixel mapping, so the result is a zero rectangle and ScreenCenter
// returns (0, 0).
Vec4 RectTransform::ScreenRect() const {
  const Canvas* c = canvas();
  return c ? ScreenRectOf(*c, ComputeGeometry()) : Vec4(0.0f);
}

Vec2 RectTransform::ScreenCenter() const {
  const Vec4 r = ScreenRect();
  return Vec2(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  const Canvas* c = canvas();
  return c ? ScreenToLocalOf(*c, ComputeGeometry(), screen) : Vec2(0.0f);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  const Canvas* c = canvas();
  return c && Contains(*c, ComputeGeometry(), screen);
}

namespace {
// R deduces as const or not, so one name table gives the setter a writable pointer and the getter
// a read-only one. Unknown names give null.
template <class R>
auto* Animated(R& r, std::string_view p) {
  decltype(&r.anchoredPosition.x) f = nullptr;
  if (p == "anchoredPosition.x") f = &r.anchoredPosition.x;
  if (p == "anchoredPosition.y") f = &r.anchoredPosition.y;
  if (p == "sizeDelta.x") f = &r.sizeDelta.x;
  if (p == "sizeDelta.y") f = &r.sizeDelta.y;
  return f;
}
}  // namespace

bool RectTransform::SetAnimatedFloat(std::string_view property, float value) {
  float* f = Animated(*this, property);
  if (f) *f = value;
  return f != nullptr;
}

// On an unknown name value keeps what the caller put there, so check the result before using it.
bool RectTransform::GetAnimatedFloat(std::string_view property, float& value) const {
  const float* f = Animated(*this, property);
  if (f) value = *f;
  return f != nullptr;
}

GameObject& CreateUiObject(const std::string& name, Transform* parent) {
  GameObject& go = GameObject::Create(name, parent);
  go.AddComponent<RectTransform>();
  return go;
}

GameObject& CreateUiObject(const std::string& name, GameObject& parent) {
  return CreateUiObject(name, &parent.transform());
}

}  // namespace eng
