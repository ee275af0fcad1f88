/*
 * Turns a held finger into paint on the surface under it. While the game is playing, Update polls
 * the pointer: a press starts a new stroke and notes the brush object's depth, each held frame
 * casts a ray and paints, and a release ends the stroke and asks the manager for the win check.
 * strokeSurface_ and strokeUv_ carry the last hit between frames, so a fast finger leaves a line
 * and not dots. BrushFor sizes the brush for finger strokes, PaintThePant and FillAll alike.
 */
#include "game/minigames/paintchair/ChairPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Coroutine.h"
#include "game/minigames/paintchair/PaintChairGameManager.h"
#include "game/minigames/paintchair/PaintChairTarget.h"
#include "game/toolkit/My3DMath.h"

namespace mischief::paintchair {

void ChairPainter::Start() {
  if (!cam) cam = eng::Camera::Main();
}

eng::PaintBrush ChairPainter::BrushFor(eng::PaintableSurface& surface, float scale,
                                       float texelsPerUnit) const {
  if (texelsPerUnit <= 0.0f) texelsPerUnit = surface.TexelsPerUnit();
  // A surface without a measurable mesh counts as a metre across.
  if (texelsPerUnit <= 0.0f) texelsPerUnit = static_cast<float>(surface.texture()->width());
  eng::PaintBrush b = brush;
  // Metres become texels: the default 0.085 on a surface with 1000 texels a metre gives a radius
  // of 85.
  b.radius = brushScale * scale * texelsPerUnit;
  b.mode = erase ? eng::BrushMode::Erase : eng::BrushMode::Paint;
  return b;
}

void ChairPainter::SetPaintColor(const eng::Color& color) {
  brush.color = color;
  if (brushTip) brushTip->material().SetColor(color);
}

void ChairPainter::Update() {
  PaintChairGameManager* game = PaintChairGameManager::GetInstance();
  if (!game || !game->IsPlaying()) return;
  // While a UI element is selected the frame is skipped, so a press on a button does not paint
  // through it.
  if (auto* events = world().FindSystem<eng::EventSystem>())
    if (events->currentSelectedGameObject()) return;
  if (!cam) cam = eng::Camera::Main();
  if (!cam) return;
  const eng::Input& input = world().System<eng::Input>();
  const eng::Vec2 pointer = input.mousePosition();
  if (input.GetMouseButtonDown(0)) {
    isMouseDragging = true;
    // Without this a new press could join up with the end of an earlier stroke.
    strokeSurface_.Reset();
    if (target) {
      screenPosition = cam->WorldToScreenPoint(target->position());
      offset = target->position() -
               cam->ScreenToWorldPoint(eng::Vec3(pointer.x, pointer.y, screenPosition.z));
    }
  }
  if (input.GetMouseButton(0)) PaintUnderFinger(pointer);
  if (input.GetMouseButtonUp(0)) {
    isMouseDragging = false;
    strokeSurface_.Reset();
    game->CheckWinCondition();
  }
  if (isMouseDragging) MoveBrush(pointer);
}

void ChairPainter::PaintUnderFinger(eng::Vec2 screen) {
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(cam->ScreenPointToRay(screen), hit)) return;
  eng::GameObject* go = hit.gameObject();
  eng::PaintableSurface* surface = go ? go->GetComponent<eng::PaintableSurface>() : nullptr;
  lastTarget = eng::Ref<eng::PaintableSurface>(surface);
  isHit = false;
  if (!surface) {
    strokeSurface_.Reset();
    return;
  }
  isHit = true;
  const eng::Vec2 uv = hit.textureCoord;
  const eng::PaintBrush b = BrushFor(*surface);
  eng::Texture::DirtyRect touched;
  // A longer jump gets a separate stamp: from u 0.95 to 0.05 is 0.9, which would draw a streak
  // across the texture.
  if (strokeSurface_.Get() == surface && glm::length(uv - strokeUv_) < STROKE_JOIN)
    touched = surface->PaintStroke(strokeUv_, uv, b);
  else
    touched = surface->PaintAt(uv, b);
  strokeSurface_ = eng::Ref<eng::PaintableSurface>(surface);
  strokeUv_ = uv;
  if (go->CompareTag("Target"))
    if (PaintChairGameManager* game = PaintChairGameManager::GetInstance()) game->PaintAtUV(uv);
  if (touched.Empty()) eng::LogLine("Failed to paint.");
}

void ChairPainter::MoveBrush(eng::Vec2 screen) {
  if (!target) return;
  // This point only gives the ray its direction; the crossing with the brush plane sets the
  // position.
  const eng::Vec3 w = cam->ScreenToWorldPoint(eng::Vec3(screen.x, screen.y, screenPosition.z));
  const eng::Vec3 from = cam->transform().position();
  eng::Vec3 point;
  if (!My3DMath::RayIntersectPlane(point, from, w - from, BRUSH_PLANE_POINT, BRUSH_PLANE_NORMAL))
    return;
  target->SetPosition(point);
}

void ChairPainter::PaintThePant() {
  StartCoroutine(PaintPantFrames());
}

eng::Coroutine ChairPainter::PaintPantFrames() {
  const PaintChairGameManager* game = PaintChairGameManager::GetInstance();
  const PaintChairTarget* t = game ? game->_target.Get() : nullptr;
  eng::Ref<eng::PaintableSurface> pants = t ? t->victimPaint : victimPaint;
  // A copy, so the points stay the same over the frames; pants is a Ref and is checked again after
  // each wait.
  const std::vector<eng::Vec2> points = t ? t->paintUV : paintUVs;
  if (!pants) co_return;
  const eng::PaintBrush b = BrushFor(*pants, PANT_SCALE, t ? t->victimTexelsPerUnit : 0.0f);
  for (int frame = 0; frame < PANT_FRAMES; ++frame) {
    if (!pants) co_return;
    for (const eng::Vec2& uv : points) pants->PaintAt(uv, b);
    co_await eng::NextFrame();
  }
}

void ChairPainter::FillAll() {
  eng::PaintableSurface* surface = lastTarget.Get();
  if (!surface) return;
  // However large the surface, a stamp at its middle this wide floods all of it.
  eng::PaintBrush b = BrushFor(*surface, FILL_SCALE);
  // Width plus height exceeds the distance from the middle to a corner: 1024 against about 362 at
  // 512 by 512.
  b.radius = std::max(
      b.radius, static_cast<float>(surface->texture()->width() + surface->texture()->height()));
  b.hardness = 1.0f;
  surface->PaintAt(eng::Vec2(0.5f), b);
}

}  // namespace mischief::paintchair
