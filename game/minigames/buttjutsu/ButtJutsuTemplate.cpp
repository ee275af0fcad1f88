#include "game/minigames/buttjutsu/ButtJutsuTemplate.h"

#include "engine/fx/ParticlePresets.h"
#include "engine/render/TrailRenderer.h"
#include "game/content/ActionCast.h"
#include "game/content/CastTable.h"
#include "game/content/Palette.h"
#include "game/core/TimingGauge.h"
#include "game/core/UiKit.h"
#include "game/minigames/buttjutsu/ButtJutsuAnimations.h"
#include "game/minigames/buttjutsu/ButtJutsuGameManager.h"
#include "game/minigames/buttjutsu/ButtJutsuPark.h"
#include "game/toolkit/CameraStack.h"

namespace mischief::buttjutsu {

namespace {
using eng::Vec2;
using eng::Vec3;

// The victim stands at the origin facing the opening's camera (-z), then turns to face +x with
// her back to the prankster, who waits behind her facing +x.
constexpr float VICTIM_START_YAW = 180.0f;
constexpr float PLAYER_X = -0.85f;
constexpr float PLAYER_YAW = 90.0f;
// Where the jab lands: the victim's seat once she has bent over.
const Vec3 SEAT(-0.28f, 0.8f, 0.0f);

eng::ParticleSystem& Smoke(eng::Transform& parent) {
  eng::GameObject& go = eng::GameObject::Create("SmokeEffect", &parent);
  go.transform().SetLocalPosition(SEAT);
  eng::ParticleSystem& ps = eng::AddParticlePreset(go, eng::ParticlePreset::Smoke, false);
  // One thick puff rather than a plume.
  ps.looping = false;
  ps.duration = 0.3f;
  ps.rateOverTime = 0.0f;
  ps.bursts = {{0.0f, 26}};
  ps.startLifetime = {1.0f, 1.8f};
  ps.startSpeed = {0.6f, 1.6f};
  ps.startSize = {0.5f, 0.9f};
  ps.emitterShape = eng::EmitterShape::Sphere;
  ps.radius = 0.2f;
  ps.SetStartColor(eng::Color(0.93f, 0.92f, 0.9f, 0.95f));
  ps.SetSeed(29);
  return ps;
}

eng::GameObject& BoomText(eng::Transform& parent) {
  eng::GameObject& canvas = UiKit::CreateCanvas("ButtJutsuFx", 11);
  canvas.transform().SetParent(&parent, false);
  eng::Text& t = UiKit::CreateText("BoomText", canvas, "BOOM!", 170.0f, UiKit::GOLD);
  t.raycastTarget = false;
  UiKit::Place(t.gameObject(), Vec2(0.5f, 0.5f), Vec2(0, 380), Vec2(900, 240));
  t.transform().SetLocalEulerAngles(Vec3(0, 0, 8));
  return t.gameObject();
}
}  // namespace

eng::GameObject& BuildButtJutsuTemplate() {
  eng::GameObject& root = eng::GameObject::Create("ButtJutsuStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<ButtJutsuGameManager>();

  BuildPark(r);

  eng::GameObject& victim = eng::GameObject::Create("VictimRoot", &r);
  victim.transform().SetLocalEulerAngles(Vec3(0, VICTIM_START_YAW, 0));
  game.victimRoot = &victim.transform();
  game.rivalAnims = ActionCast::Animators(
      BuildCast(victim.transform(), "Victim", ActionCast::Victims(), ButtJutsuController()));
  eng::GameObject& streak = eng::GameObject::Create("LaunchTrail", &victim.transform());
  streak.transform().SetLocalPosition(Vec3(0, 0.8f, 0));
  auto& trail = streak.AddComponent<eng::TrailRenderer>();
  trail.time = 0.9f;
  trail.startWidth = 0.45f;
  trail.startColor = eng::Color(1, 1, 1, 0.85f);
  trail.minVertexDistance = 0.2f;
  game.launchTrail = &trail;

  eng::GameObject& player = eng::GameObject::Create("PlayerRoot", &r);
  player.transform().SetLocalPosition(Vec3(PLAYER_X, 0, 0));
  player.transform().SetLocalEulerAngles(Vec3(0, PLAYER_YAW, 0));
  game.playerAnims = ActionCast::Animators(
      BuildCast(player.transform(), "Player", ActionCast::Pranksters(), ButtJutsuController()));

  eng::GameObject& boom = eng::GameObject::Create("BoomEffect", &r);
  boom.transform().SetLocalPosition(SEAT);
  game.boomEffect = &eng::AddParticlePreset(boom, eng::ParticlePreset::StarsPop, false);
  game.smokeEffect = &Smoke(r);
  game.launchTarget = Vec3(30.0f, 45.0f, 0.4f);  // far up the sky, out of every view

  // The opening from in front of her; the jab from the path's side with both in profile; the
  // flight from low behind the prankster looking up her way; the cheer from in front of him.
  const StackedView views[] = {
      {"CamAngle1", CameraView::LookingAt(Vec3(0.3f, 1.5f, -4.4f), Vec3(-0.35f, 0.95f, 0.0f)),
       46.0f},
      {"CamAngle2", CameraView::LookingAt(Vec3(-0.33f, 1.35f, -4.9f), Vec3(-0.33f, 0.72f, 0.0f)),
       46.0f},
      {"CamAngle3", CameraView::LookingAt(Vec3(-2.9f, 0.8f, -3.6f), Vec3(0.0f, 1.8f, 0.0f)), 60.0f},
      {"CamAngle4", CameraView::LookingAt(Vec3(1.6f, 1.15f, -1.9f), Vec3(PLAYER_X, 0.85f, 0.0f)),
       50.0f}};
  const auto cams = BuildCameraStack(r, views, Palette::SKY);
  game.camAngle1 = cams[0];
  game.camAngle2 = cams[1];
  game.camAngle3 = cams[2];
  game.camAngle4 = cams[3];

  const TimingGaugeUi ui = BuildTimingGauge(r, {"ButtJutsuCanvas", "JUTSU!", "TAP TO JAB!"});
  game.timer = ui.timer;
  game.tutorial = ui.tutorial;
  game.boomText = &BoomText(r);
  return root;
}

}  // namespace mischief::buttjutsu
