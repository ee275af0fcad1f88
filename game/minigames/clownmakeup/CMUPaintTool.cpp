/*
 * Paints on the face where a ray hits it and reports the matching spot on the board. Draw moves
 * the tool to the hit, paints, then calls CheckValidPaint, which probes from that new position.
 */
#include "game/minigames/clownmakeup/CMUPaintTool.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/core/GameLayers.h"

namespace mischief::clownmakeup {

bool CMUPaintTool::Draw(const eng::Ray& ray) {
  eng::RaycastHit hit;
  const uint32_t player = eng::Layers::Bit(GameLayers::Layer(GameLayers::PLAYER));
  if (!eng::Physics::Raycast(ray, hit, eng::Physics::INFINITY_DISTANCE, player)) return false;
  eng::GameObject* go = hit.gameObject();
  if (!go || !go->CompareTag("Target")) return false;
  transform().SetPosition(hit.point);
  transform().SetRotation(eng::LookRotation(-hit.normal, eng::VEC3_UP));
  if (HeadPaintLayer* layer = face.Get()) {
    const eng::PaintBrush brush = layer->Brush(size, color);
    // Joins this hit to the last one, so quick moves leave no gaps. A miss returns earlier without
    // touching stroking_, so only StopDraw breaks the stroke.
    if (stroking_)
      layer->PaintStroke(last_, hit.point, brush);
    else
      layer->PaintAt(hit.point, brush);
    stroking_ = true;
    last_ = hit.point;
  }
  CheckValidPaint();
  return true;
}

void CMUPaintTool::StopDraw() {
  stroking_ = false;
}

void CMUPaintTool::CheckValidPaint() {
  // Starting PROBE_BACK (0.5) behind the brush lets the ray also find a board lying up to that far
  // behind it.
  const eng::Vec3 from = transform().position() - PROBE_BACK * eng::VEC3_FORWARD;
  eng::RaycastHit hit;
  const uint32_t board = eng::Layers::Bit(GameLayers::Layer(GameLayers::BOARD));
  if (!eng::Physics::Raycast(eng::Ray{from, eng::VEC3_FORWARD}, hit,
                             eng::Physics::INFINITY_DISTANCE, board))
    return;
  eng::GameObject* go = hit.gameObject();
  if (!go || !go->CompareTag("Target")) return;
  PaintOnUV.OnNext(hit.textureCoord);
}

}  // namespace mischief::clownmakeup
