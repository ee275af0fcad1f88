#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

void AddQuad(std::vector<Vertex2D>& v, std::vector<uint32_t>& idx, const Vertex2D (&q)[4]) {
  const auto base = static_cast<uint32_t>(v.size());
  v.insert(v.end(), q, q + 4);
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + i);
}

}  // namespace

float Sprite::Aspect() const {
  if (!texture) return 1.0f;
  const float w = (uvMax.x - uvMin.x) * texture->width();
  const float h = (uvMax.y - uvMin.y) * texture->height();
  return h != 0.0f ? std::abs(w / h) : 1.0f;
}

void Image::BuildMesh(const Canvas& canvas, Color c, std::vector<Vertex2D>& out,
                      std::vector<uint32_t>& idx) const {
  if (const RectTransform* rt = rectTransform())
    BuildMesh(canvas, rt->ComputeGeometry(), c, out, idx);
}

void Image::BuildMesh(const Canvas& canvas, const RectTransform::Geometry& geometry, Color c,
                      std::vector<Vertex2D>& out, std::vector<uint32_t>& idx) const {
  Vec4 r = geometry.rect;
  if (preserveAspect && sprite.texture && r.z > 0 && r.w > 0) {
    const float a = sprite.Aspect();
    if (r.z / r.w > a) {
      const float w = r.w * a;
      r.x += (r.z - w) * 0.5f;
      r.z = w;
    } else {
      const float h = r.z / a;
      r.y += (r.w - h) * 0.5f;
      r.w = h;
    }
  }
  const Mat3& m = geometry.toCanvas;
  // Fractions of the rectangle (x right, y up) to a vertex: position on screen, uv of the sprite.
  auto vert = [&](Vec2 f) {
    const Vec2 local(r.x + f.x * r.z, r.y + f.y * r.w);
    const Vec2 screen = canvas.CanvasToScreen(Vec2(m * Vec3(local, 1.0f)));
    const Vec2 uv(Lerp(sprite.uvMin.x, sprite.uvMax.x, f.x),
                  Lerp(sprite.uvMax.y, sprite.uvMin.y, f.y));  // uv v runs down
    return Vertex2D{screen, uv, c};
  };
  const float fill = Clamp01(fillAmount);
  if (type == Type::Simple && cornerRadius > 0.0f && r.z > 0.0f && r.w > 0.0f) {
    // A fan from the centre round the outline: straight edges plus a quarter circle a corner.
    const float rad = std::min(cornerRadius, 0.5f * std::min(r.z, r.w));
    const int n = std::max(1, cornerSegments);
    const Vec2 centres[4] = {
        {r.z - rad, r.w - rad}, {rad, r.w - rad}, {rad, rad}, {r.z - rad, rad}};
    const auto base = static_cast<uint32_t>(out.size());
    out.push_back(vert(Vec2(0.5f)));
    for (int corner = 0; corner < 4; ++corner)
      for (int i = 0; i <= n; ++i) {
        const float a = glm::radians(90.0f * (corner + static_cast<float>(i) / n));
        const Vec2 p = centres[corner] + rad * Vec2(std::cos(a), std::sin(a));
        out.push_back(vert(Vec2(p.x / r.z, p.y / r.w)));
      }
    const auto rim = static_cast<uint32_t>(4 * (n + 1));
    for (uint32_t i = 0; i < rim; ++i) {
      idx.push_back(base);
      idx.push_back(base + 1 + i);
      idx.push_back(base + 1 + (i + 1) % rim);
    }
    return;
  }
  if (type == Type::Simple || (fill >= 1.0f && fillMethod != FillMethod::Radial360)) {
    AddQuad(out, idx, {vert({0, 1}), vert({1, 1}), vert({1, 0}), vert({0, 0})});
    return;
  }
  if (fill <= 0.0f) return;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      const bool fromRight = fillOrigin == FillOrigin::Right;
      const float x0 = fromRight ? 1.0f - fill : 0.0f, x1 = fromRight ? 1.0f : fill;
      AddQuad(out, idx, {vert({x0, 1}), vert({x1, 1}), vert({x1, 0}), vert({x0, 0})});
      return;
    }
    case FillMethod::Vertical: {
      const bool fromTop = fillOrigin == FillOrigin::Top;
      const float y0 = fromTop ? 1.0f - fill : 0.0f, y1 = fromTop ? 1.0f : fill;
      AddQuad(out, idx, {vert({0, y1}), vert({1, y1}), vert({1, y0}), vert({0, y0})});
      return;
    }
    case FillMethod::Radial360:
      break;
  }
  // Radial: a fan from the centre sweeping fill * 360 degrees from the origin, its rim on the
  // rectangle's edge; the corners the sweep passes are rim points too, so edges stay straight.
  // Angles are in fraction space (a square), measured clockwise from straight up.
  float startDeg = 0.0f;
  switch (radialOrigin) {
    case RadialOrigin::Top:
      startDeg = 0.0f;
      break;
    case RadialOrigin::Right:
      startDeg = 90.0f;
      break;
    case RadialOrigin::Bottom:
      startDeg = 180.0f;
      break;
    case RadialOrigin::Left:
      startDeg = 270.0f;
      break;
  }
  const float sweep = fill * 360.0f;
  const float dir = fillClockwise ? 1.0f : -1.0f;
  auto rim = [&](float deg) {
    const float a = glm::radians(startDeg + dir * deg);
    const Vec2 d(std::sin(a), std::cos(a));
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2(0.5f) + d * t;
  };
  std::vector<float> stops{0.0f};
  // Corners sit at 45 + 90k degrees from up; relative to the start they are the same set.
  for (float k = 45.0f; k < sweep; k += 90.0f) stops.push_back(k);
  stops.push_back(sweep);
  const auto base = static_cast<uint32_t>(out.size());
  out.push_back(vert(Vec2(0.5f)));
  for (float s : stops) out.push_back(vert(rim(s)));
  for (uint32_t i = 1; i + 1 < static_cast<uint32_t>(stops.size()) + 1; ++i) {
    idx.push_back(base);
    idx.push_back(base + i);
    idx.push_back(base + i + 1);
  }
}

bool Image::SetAnimatedFloat(std::string_view property, float value) {
  if (property != "fillAmount") return Graphic::SetAnimatedFloat(property, value);
  fillAmount = value;
  return true;
}

bool Image::GetAnimatedFloat(std::string_view property, float& value) const {
  if (property != "fillAmount") return Graphic::GetAnimatedFloat(property, value);
  value = fillAmount;
  return true;
}

void Image::Populate(UiDrawContext& ctx) {
  // Reused between calls: the UI is rebuilt every frame.
  static thread_local std::vector<Vertex2D> v;
  static thread_local std::vector<uint32_t> idx;
  v.clear();
  idx.clear();
  BuildMesh(ctx.canvas, ctx.geometry, DrawColor(ctx.alpha), v, idx);
  if (!idx.empty())
    ctx.batch.Add(v.data(), v.size(), idx.data(), idx.size(), sprite.texture, false, ctx.clip);
}

}  // namespace eng
