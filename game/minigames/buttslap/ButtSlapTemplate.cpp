#include "game/minigames/buttslap/ButtSlapTemplate.h"

#include <string>

#include "engine/fx/ParticlePresets.h"
#include "engine/scene/Camera.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/Palette.h"
#include "game/minigames/buttslap/ButtSlapAnimations.h"
#include "game/minigames/buttslap/ButtSlapGameManager.h"
#include "game/minigames/buttslap/ButtSlapGauge.h"
#include "game/minigames/buttslap/ButtSlapStreet.h"

namespace mischief::buttslap {

namespace {
using eng::Vec3;

// The walk goes toward +x; the victim walks at the origin, the player in a lane a little
// toward -z so that the right hand (the -z side when facing +x) meets the victim's seat.
constexpr float WALK_YAW = 90.0f;
constexpr float PLAYER_START_X = -3.0f;
constexpr float PLAYER_LANE_Z = -0.42f;
constexpr float STREET_SPEED = 1.3f;  // walking pace, in metres per second

CharacterLook VictimLook(int i) {
  CharacterLook l;
  switch (i) {
    case 0:
      l.build = BodyBuild::Round;
      l.hairStyle = HairStyle::Bob;
      l.hair = Palette::HAIR_BLONDE;
      l.skin = Palette::SKIN_PALE;
      l.shirt = Palette::CLOTH_PINK;
      l.pants = Palette::CLOTH_PURPLE;
      l.skirt = true;
      l.shoes = Palette::SHOE_RED;
      break;
    case 1:
      l.build = BodyBuild::Slim;
      l.hairStyle = HairStyle::Ponytail;
      l.hair = Palette::HAIR_AUBURN;
      l.skin = Palette::SKIN_TAN;
      l.shirt = Palette::CLOTH_TEAL;
      l.pants = Palette::CLOTH_DENIM;
      l.shoes = Palette::SHOE_WHITE;
      break;
    default:
      l.build = BodyBuild::Round;
      l.hairStyle = HairStyle::Short;
      l.hair = Palette::HAIR_GREY;
      l.skin = Palette::SKIN_BROWN;
      l.shirt = Palette::CLOTH_WHITE;
      l.pants = Palette::CLOTH_KHAKI;
      l.longSleeves = true;
      l.shoes = Palette::SHOE_BROWN;
      break;
  }
  return l;
}

CharacterLook PlayerLook(int i) {
  CharacterLook l;
  switch (i) {
    case 0:
      l.age = AgeGroup::Child;
      l.hairStyle = HairStyle::Spiky;
      l.hair = Palette::HAIR_BLACK;
      l.shirt = Palette::CLOTH_RED;
      l.pants = Palette::CLOTH_DENIM;
      l.shorts = true;
      break;
    case 1:
      l.build = BodyBuild::Average;
      l.hairStyle = HairStyle::Curly;
      l.hair = Palette::HAIR_BROWN;
      l.skin = Palette::SKIN_DARK;
      l.shirt = Palette::CLOTH_YELLOW;
      l.pants = Palette::CLOTH_CHARCOAL;
      l.shoes = Palette::SHOE_BLACK;
      break;
    default:
      l.age = AgeGroup::Child;
      l.hairStyle = HairStyle::Buns;
      l.hair = Palette::HAIR_PINK;
      l.skin = Palette::SKIN_LIGHT;
      l.shirt = Palette::CLOTH_GREEN;
      l.pants = Palette::CLOTH_PURPLE;
      l.skirt = true;
      break;
  }
  return l;
}

std::vector<eng::Ref<eng::Animator>> Variants(eng::Transform& root, int count, const char* name,
                                              CharacterLook (*look)(int)) {
  std::vector<eng::Ref<eng::Animator>> out;
  for (int i = 0; i < count; ++i) {
    Character c = CharacterBuilder(look(i))
                      .Controller(ButtSlapController())
                      .Build(name + std::to_string(i), &root);
    out.emplace_back(c.animator.Get());
  }
  return out;
}

eng::GameObject& CameraView(eng::Transform& parent, const char* name, float depth, Vec3 at,
                            Vec3 lookAt, float fov) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetPosition(at);
  go.transform().LookAt(lookAt);
  auto& cam = go.AddComponent<eng::Camera>();
  cam.depth = depth;
  cam.fieldOfView = fov;
  cam.farClipPlane = 120.0f;
  cam.backgroundColor = Palette::SKY;
  return go;
}
}  // namespace

eng::GameObject& BuildButtSlapTemplate() {
  eng::GameObject& root = eng::GameObject::Create("ButtSlapStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<ButtSlapGameManager>();

  game.bgMover = &BuildStreet(r, STREET_SPEED);

  eng::GameObject& victim = eng::GameObject::Create("VictimRoot", &r);
  victim.transform().SetLocalEulerAngles(Vec3(0, WALK_YAW, 0));
  game.victimRoot = &victim.transform();
  game.rivalAnims = Variants(victim.transform(), VICTIM_VARIANTS, "Victim", VictimLook);

  eng::GameObject& player = eng::GameObject::Create("PlayerRoot", &r);
  player.transform().SetLocalPosition(Vec3(PLAYER_START_X, 0, PLAYER_LANE_Z));
  player.transform().SetLocalEulerAngles(Vec3(0, WALK_YAW, 0));
  game.playerRoot = &player.transform();
  game.playerAnims = Variants(player.transform(), PLAYER_VARIANTS, "Player", PlayerLook);

  // The burst at the victim's seat (behind it: the root's -z).
  eng::GameObject& boom = eng::GameObject::Create("BoomEffect", &victim.transform());
  boom.transform().SetLocalPosition(Vec3(0, 0.85f, -0.3f));
  game.boomEffect = &eng::AddParticlePreset(boom, eng::ParticlePreset::StarsPop, false);

  // The walk-up seen from behind over the player's shoulder; at the slap a view from the
  // house side across the pair, with both faces: the cheering player turns toward it and the
  // victim turns to glare at the player.
  game.camAngle2 =
      &CameraView(r, "CamAngle2", 2.0f, Vec3(0.35f, 1.6f, -5.3f), Vec3(0.42f, 1.0f, 0.0f), 52.0f);
  game.camAngle1 =
      &CameraView(r, "CamAngle1", 3.0f, Vec3(-5.8f, 2.2f, 1.6f), Vec3(-0.8f, 1.15f, -0.3f), 46.0f);

  const GaugeUi ui = BuildGaugeUi(r);
  game.timer = ui.timer;
  game.tutorial = ui.tutorial;
  return root;
}

}  // namespace mischief::buttslap
