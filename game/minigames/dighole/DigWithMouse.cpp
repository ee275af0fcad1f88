#include "game/minigames/dighole/DigWithMouse.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/minigames/dighole/DigHoleGameManager.h"

namespace mischief::dighole {

namespace {
constexpr float SHOVEL_SWING_SPEED = 16.0f;  // radians per second of the digging rock
constexpr float SHOVEL_SWING_DEGREES = 14.0f;
constexpr float SHOVEL_TILT_DEGREES = 24.0f;
}  // namespace

void DigWithMouse::Park() {
  if (shovel) shovel->transform().SetPosition(SHOVEL_PARK);
}

void DigWithMouse::Update() {
  const eng::Input& input = eng::Input::Get();
  if (input.GetMouseButtonUp(0)) Park();
  DigHoleGameManager* game = DigHoleGameManager::GetInstance();
  if (!game || game->gameState() != GameState::Playing) {
    Park();
    return;
  }
  if (!input.GetMouseButton(0)) return;
  Dig(input.mousePosition());
}

bool DigWithMouse::Dig(eng::Vec2 screen) {
  DigHoleGameManager* game = DigHoleGameManager::GetInstance();
  if (!cam) cam = eng::Camera::Main();
  if (!game || !cam) return false;
  eng::RaycastHit hit;
  // The ground under the hole is a trigger (falling items pass through it), so triggers count.
  if (!eng::Physics::Raycast(cam->ScreenPointToRay(screen), hit, eng::Physics::INFINITY_DISTANCE,
                             eng::Physics::DEFAULT_RAYCAST_LAYERS,
                             eng::QueryTriggerInteraction::Collide))
    return false;
  const eng::Vec3 centre = game->HoleCentre();
  const float dx = hit.point.x - centre.x, dz = hit.point.z - centre.z;
  const float d = std::sqrt(dx * dx + dz * dz);
  if (d >= 2.0f * game->digRadius) {
    Park();
    return false;
  }
  const bool newCell = game->DigAtPos(dx, dz, d < game->digRadius);
  // Painting needs the ground's texture coordinate, so only a hit on the ground itself paints.
  if (digArea && hit.gameObject() == &digArea->gameObject())
    Paint(hit.textureCoord, newCell ? brushSize : brushSize * 0.5f);
  if (shovel) {
    swing_ += world().clock.DeltaTime() * SHOVEL_SWING_SPEED;
    eng::Transform& s = shovel->transform();
    s.SetPosition(hit.point);
    s.SetEulerAngles(
        eng::Vec3(SHOVEL_TILT_DEGREES + SHOVEL_SWING_DEGREES * std::sin(swing_), -20.0f, 0.0f));
  }
  return newCell;
}

void DigWithMouse::Paint(eng::Vec2 uv, float radius) {
  eng::PaintBrush rim;
  rim.radius = radius * RIM_SCALE;
  rim.hardness = 0.55f;
  rim.strength = 0.6f * brushStrength;
  rim.color = rimColor;
  rim.lockAlpha = true;
  digArea->PaintAt(uv, rim);
  eng::PaintBrush hole;
  hole.radius = radius;
  hole.hardness = 0.6f;
  hole.strength = brushStrength;
  hole.mode = eng::BrushMode::Erase;
  digArea->PaintAt(uv, hole);
}

void DigWithMouse::OpenHole(const eng::Vec3& centre, float radius) {
  if (!digArea) return;
  const float perUnit = digArea->TexelsPerUnit();
  if (perUnit <= 0.0f) return;
  // The centre's texture coordinate: straight down onto the ground.
  eng::RaycastHit hit;
  const eng::Ray down{centre + eng::Vec3(0.0f, 5.0f, 0.0f), -eng::VEC3_UP};
  if (!eng::Physics::Raycast(down, hit, 10.0f, eng::Physics::DEFAULT_RAYCAST_LAYERS,
                             eng::QueryTriggerInteraction::Collide) ||
      hit.gameObject() != &digArea->gameObject())
    return;
  // The rest of the hole goes at once, whatever the finger left, so every stage's hole is
  // round enough to take the items and the victim.
  eng::PaintBrush rim;
  rim.radius = radius * perUnit * 1.25f;
  rim.hardness = 0.7f;
  rim.strength = 0.8f;
  rim.color = rimColor;
  rim.lockAlpha = true;
  digArea->PaintAt(hit.textureCoord, rim);
  eng::PaintBrush hole;
  hole.radius = radius * perUnit;
  hole.hardness = 0.85f;
  hole.mode = eng::BrushMode::Erase;
  digArea->PaintAt(hit.textureCoord, hole);
}

}  // namespace mischief::dighole
