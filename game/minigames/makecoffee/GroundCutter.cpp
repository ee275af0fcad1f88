/*
 * Turns the primary pointer into cuts, one step per frame. A new press is first tested against the
 * UI, then carves a single disc; later frames carve strokes from the last carved point to the new
 * one.
 */
#include "game/minigames/makecoffee/GroundCutter.h"

#include "engine/audio/Audio.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace mischief::makecoffee {

eng::Vec2 GroundCutter::WorldAt(eng::Vec2 screen) const {
  if (!cam) return eng::Vec2(0.0f);
  const eng::Ray ray = cam->ScreenPointToRay(screen);
  const float dz = ray.direction.z;
  // A ray parallel to the plane has no crossing, so t stays 0 and the ray's origin is used.
  const float t = std::abs(dz) > 1e-6f ? (planeZ - ray.origin.z) / dz : 0.0f;
  const eng::Vec3 p = ray.origin + t * ray.direction;
  return eng::Vec2(p.x, p.y);
}

void GroundCutter::Update() {
  const eng::Input& input = world().System<eng::Input>();
  const eng::Touch* touch = input.PrimaryPointer();
  const bool allowed = canCut ? canCut() : true;
  if (!touch || !allowed || !ground) {
    cutting_ = false;
    // The block outlives a spell in which cutting is not allowed, and ends with the press.
    if (!touch) blocked_ = false;
    return;
  }
  if (touch->phase == eng::TouchPhase::Began) {
    // A press on a button or the menu is never a cut, however it moves on.
    blocked_ = world().System<eng::EventSystem>().IsPointerOverGameObject();
    cutting_ = false;
  }
  if (blocked_) return;
  if (touch->phase == eng::TouchPhase::Ended || touch->phase == eng::TouchPhase::Canceled) {
    cutting_ = false;
    return;
  }
  const eng::Vec2 at = WorldAt(touch->position);
  if (!cutting_) {
    cutting_ = true;
    last_ = at;
    if (ground->Carve(at, radius) > 0) eng::Audio::Shared().Play("dig", 0.5f);
    return;
  }
  const eng::Vec2 d = at - last_;
  // Moves under 0.05 units (0.05 squared is 0.0025) wait; `last_` stays put, so slow movement adds
  // up.
  if (d.x * d.x + d.y * d.y < 0.0025f) return;
  ground->CarveStroke(last_, at, radius);
  last_ = at;
}

}  // namespace mischief::makecoffee
