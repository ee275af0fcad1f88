/*
 * Turns finger movement into cuts across planks. A press or an entry restarts the point list and
 * the trail through Begin; each drag then adds a point and hands the last two to CutAlong. That
 * tests the segment against the stage's planks in screen space and converts a hit back to a world
 * point for the cut. Drags count only between a press or entry and the next exit, which isEnter
 * tracks.
 */
#include "game/minigames/cuttheboard/PointerEventHandler.h"

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "game/minigames/cuttheboard/Board.h"
#include "game/minigames/cuttheboard/CutTheBoardGameManager.h"

namespace mischief::cuttheboard {

using eng::Vec2;
using eng::Vec3;

// Solves p1 + t * d = p3 + u * e and accepts t and u from 0 to 1, ends included. For (0,0)-(4,0)
// and (1,-1)-(1,1), den is 8, u is 0.5 and t is 0.25, so the point is (1,0). On failure the point
// is left at zero.
bool LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& point) {
  point = Vec2(0.0f);
  const Vec2 d = p2 - p1, e = p4 - p3;
  const float den = d.x * e.y - d.y * e.x;
  if (den == 0.0f) return false;
  const float u = (d.y * (p3.x - p1.x) - d.x * (p3.y - p1.y)) / den;
  if (u < 0.0f || u > 1.0f) return false;
  const float t = ((p3.x - p1.x) * e.y - (p3.y - p1.y) * e.x) / den;
  if (t < 0.0f || t > 1.0f) return false;
  point = p1 + d * t;
  return true;
}

void PointerEventHandler::Start() {
  position = transform().position();
  if (trailer) trailerTransform = &trailer->transform();
}

Vec3 PointerEventHandler::WorldAt(Vec2 screen) const {
  if (!camera) return Vec3(0.0f);
  // On the plane of the planks (z = the handler's recorded z).
  const float depth = position.z - camera->transform().position().z;
  return camera->ScreenToWorldPoint(Vec3(screen, depth));
}

void PointerEventHandler::Begin(const eng::PointerEventData& e) {
  positions.clear();
  if (trailerTransform) trailerTransform->SetPosition(WorldAt(e.position));
  positions.push_back(e.position);
  if (trailer) {
    // Drops the old trail, so no streak runs from the last swipe to the new start.
    trailer->time = 0.0f;
    trailer->Clear();
  }
}

void PointerEventHandler::OnPointerDown(const eng::PointerEventData& e) {
  Begin(e);
  isEnter = true;  // a press on the surface is inside it
}

void PointerEventHandler::OnPointerEnter(const eng::PointerEventData& e) {
  Begin(e);
  isEnter = true;
}

void PointerEventHandler::OnDrag(const eng::PointerEventData& e) {
  if (!isEnter) return;
  if (trailer) trailer->time = TRAIL_TIME;
  if (trailerTransform) trailerTransform->SetPosition(WorldAt(e.position));
  positions.push_back(e.position);
  if (positions.size() < 2) return;
  CutAlong(positions[positions.size() - 2], positions.back());
}

int PointerEventHandler::CutAlong(Vec2 prev, Vec2 cur) {
  if (!stage || !camera || !stage->IsPlaying()) return 0;
  // Right-hand pieces wait here until the loop ends, so the segment that made them is not tested
  // against them.
  std::vector<eng::Ref<Board>> made;
  int cuts = 0;
  for (size_t i = 0; i < stage->Boards.size(); ++i) {
    Board* board = stage->Boards[i].Get();
    if (!board || !board->HasStarted) continue;
    board->SetTransformParams();
    const Vec3 l = camera->WorldToScreenPoint(board->leftEndPos);
    const Vec3 r = camera->WorldToScreenPoint(board->rightEndPos);
    const Vec2 L(l.x, l.y), R(r.x, r.y);
    Vec2 hit;
    if (!LineSegmentsIntersection(L, R, prev, cur, hit)) continue;
    // The cut's place as a fraction from the left end: ends at x 100 and 300 with a hit at 150
    // give 0.25.
    const float rate = glm::length(hit - L) / glm::length(R - L);
    if (!board->IsCuttable(rate)) continue;
    // Pieces still waiting count towards the limit too.
    if (stage->Boards.size() + made.size() >= Board::MAX_PIECES) break;
    auto [left, right] = board->Cut(WorldAt(hit), rate);
    (void)left;
    made.push_back(right);
    ++cuts;
    if (stage->GuideLine) stage->GuideLine->SetActive(false);
  }
  for (auto& b : made) stage->Boards.push_back(b);
  if (cuts > 0) {
    eng::Audio::Shared().Play("whoosh", 0.7f);
    stage->OnCut(cuts);
  }
  return cuts;
}

}  // namespace mischief::cuttheboard
