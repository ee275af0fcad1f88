#include "game/minigames/buttslap/ButtSlapTemplate.h"

#include "engine/fx/ParticlePresets.h"
#include "game/content/ActionCast.h"
#include "game/content/CastTable.h"
#include "game/content/Palette.h"
#include "game/core/TimingGauge.h"
#include "game/minigames/buttslap/ButtSlapAnimations.h"
#include "game/minigames/buttslap/ButtSlapGameManager.h"
#include "game/minigames/buttslap/ButtSlapStreet.h"
#include "game/toolkit/CameraStack.h"

namespace mischief::buttslap {

namespace {
using eng::Vec3;

// The walk goes toward +x; the victim walks at the origin, the player in a lane a little
// toward -z so that the right hand (the -z side when facing +x) meets the victim's seat.
constexpr float WALK_YAW = 90.0f;
constexpr float PLAYER_START_X = -3.0f;
constexpr float PLAYER_LANE_Z = -0.42f;
constexpr float STREET_SPEED = 1.3f;  // walking pace, in metres per second
}  // namespace

eng::GameObject& BuildButtSlapTemplate() {
  eng::GameObject& root = eng::GameObject::Create("ButtSlapStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<ButtSlapGameManager>();

  game.bgMover = &BuildStreet(r, STREET_SPEED);

  eng::GameObject& victim = eng::GameObject::Create("VictimRoot", &r);
  victim.transform().SetLocalEulerAngles(Vec3(0, WALK_YAW, 0));
  game.victimRoot = &victim.transform();
  game.rivalAnims = ActionCast::Animators(
      BuildCast(victim.transform(), "Victim", ActionCast::Victims(), ButtSlapController()));

  eng::GameObject& player = eng::GameObject::Create("PlayerRoot", &r);
  player.transform().SetLocalPosition(Vec3(PLAYER_START_X, 0, PLAYER_LANE_Z));
  player.transform().SetLocalEulerAngles(Vec3(0, WALK_YAW, 0));
  game.playerRoot = &player.transform();
  game.playerAnims = ActionCast::Animators(
      BuildCast(player.transform(), "Player", ActionCast::Pranksters(), ButtSlapController()));

  // The burst at the victim's seat (behind it: the root's -z).
  eng::GameObject& boom = eng::GameObject::Create("BoomEffect", &victim.transform());
  boom.transform().SetLocalPosition(Vec3(0, 0.85f, -0.3f));
  game.boomEffect = &eng::AddParticlePreset(boom, eng::ParticlePreset::StarsPop, false);

  // The walk-up seen from behind over the player's shoulder; at the slap a view from the
  // house side across the pair, with both faces: the cheering player turns toward it and the
  // victim turns to glare at the player.
  const StackedView views[] = {
      {"CamAngle1", CameraView::LookingAt(Vec3(-6.3f, 2.3f, 1.3f), Vec3(-0.9f, 1.1f, -0.5f)),
       48.0f},
      {"CamAngle2", CameraView::LookingAt(Vec3(0.35f, 1.6f, -5.3f), Vec3(0.42f, 1.0f, 0.0f)),
       52.0f}};
  const auto cams = BuildCameraStack(r, views, Palette::SKY);
  game.camAngle1 = cams[0];
  game.camAngle2 = cams[1];

  const TimingGaugeUi ui = BuildTimingGauge(r, {"ButtSlapCanvas", "SLAP!", "TAP TO SLAP!"});
  game.timer = ui.timer;
  game.tutorial = ui.tutorial;
  return root;
}

}  // namespace mischief::buttslap
