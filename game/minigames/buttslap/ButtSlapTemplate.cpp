#include "game/minigames/buttslap/ButtSlapTemplate.h"

#include <iterator>
#include <string>

#include "engine/fx/ParticlePresets.h"
#include "game/content/CastTable.h"
#include "game/content/Palette.h"
#include "game/minigames/buttslap/ButtSlapAnimations.h"
#include "game/minigames/buttslap/ButtSlapGameManager.h"
#include "game/minigames/buttslap/ButtSlapGauge.h"
#include "game/minigames/buttslap/ButtSlapStreet.h"
#include "game/toolkit/CameraRig.h"

namespace mischief::buttslap {

namespace {
using eng::Vec3;

// The walk goes toward +x; the victim walks at the origin, the player in a lane a little
// toward -z so that the right hand (the -z side when facing +x) meets the victim's seat.
constexpr float WALK_YAW = 90.0f;
constexpr float PLAYER_START_X = -3.0f;
constexpr float PLAYER_LANE_Z = -0.42f;
constexpr float STREET_SPEED = 1.3f;  // walking pace, in metres per second

// The cast, by TargetIndex and PlayerIndex.
const CharacterLook VICTIMS[] = {
    {.skin = Palette::SKIN_PALE,
     .hair = Palette::HAIR_BLONDE,
     .shirt = Palette::CLOTH_PINK,
     .pants = Palette::CLOTH_PURPLE,
     .shoes = Palette::SHOE_RED,
     .build = BodyBuild::Round,
     .hairStyle = HairStyle::Bob,
     .skirt = true},
    {.skin = Palette::SKIN_TAN,
     .hair = Palette::HAIR_AUBURN,
     .shirt = Palette::CLOTH_TEAL,
     .pants = Palette::CLOTH_DENIM,
     .shoes = Palette::SHOE_WHITE,
     .build = BodyBuild::Slim,
     .hairStyle = HairStyle::Ponytail},
    {.skin = Palette::SKIN_BROWN,
     .hair = Palette::HAIR_GREY,
     .shirt = Palette::CLOTH_WHITE,
     .pants = Palette::CLOTH_KHAKI,
     .shoes = Palette::SHOE_BROWN,
     .build = BodyBuild::Round,
     .hairStyle = HairStyle::Short,
     .longSleeves = true},
};
const CharacterLook PLAYERS[] = {
    {.hair = Palette::HAIR_BLACK,
     .shirt = Palette::CLOTH_RED,
     .pants = Palette::CLOTH_DENIM,
     .age = AgeGroup::Child,
     .hairStyle = HairStyle::Spiky,
     .shorts = true},
    {.skin = Palette::SKIN_DARK,
     .hair = Palette::HAIR_BROWN,
     .shirt = Palette::CLOTH_YELLOW,
     .pants = Palette::CLOTH_CHARCOAL,
     .shoes = Palette::SHOE_BLACK,
     .build = BodyBuild::Average,
     .hairStyle = HairStyle::Curly},
    {.skin = Palette::SKIN_LIGHT,
     .hair = Palette::HAIR_PINK,
     .shirt = Palette::CLOTH_GREEN,
     .pants = Palette::CLOTH_PURPLE,
     .age = AgeGroup::Child,
     .hairStyle = HairStyle::Buns,
     .skirt = true},
};
static_assert(std::size(VICTIMS) == VICTIM_VARIANTS && std::size(PLAYERS) == PLAYER_VARIANTS);

std::vector<eng::Ref<eng::Animator>> Animators(const std::vector<Character>& cast) {
  std::vector<eng::Ref<eng::Animator>> out;
  for (const Character& c : cast) out.push_back(c.animator);
  return out;
}

eng::GameObject& Camera(eng::Transform& parent, const char* name, float depth, Vec3 at, Vec3 lookAt,
                        float fov) {
  return BuildCamera(parent, name, CameraView::LookingAt(at, lookAt),
                     {.fieldOfView = fov, .depth = depth, .background = Palette::SKY})
      .gameObject();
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
  game.rivalAnims =
      Animators(BuildCast(victim.transform(), "Victim", VICTIMS, ButtSlapController()));

  eng::GameObject& player = eng::GameObject::Create("PlayerRoot", &r);
  player.transform().SetLocalPosition(Vec3(PLAYER_START_X, 0, PLAYER_LANE_Z));
  player.transform().SetLocalEulerAngles(Vec3(0, WALK_YAW, 0));
  game.playerRoot = &player.transform();
  game.playerAnims =
      Animators(BuildCast(player.transform(), "Player", PLAYERS, ButtSlapController()));

  // The burst at the victim's seat (behind it: the root's -z).
  eng::GameObject& boom = eng::GameObject::Create("BoomEffect", &victim.transform());
  boom.transform().SetLocalPosition(Vec3(0, 0.85f, -0.3f));
  game.boomEffect = &eng::AddParticlePreset(boom, eng::ParticlePreset::StarsPop, false);

  // The walk-up seen from behind over the player's shoulder; at the slap a view from the
  // house side across the pair, with both faces: the cheering player turns toward it and the
  // victim turns to glare at the player.
  game.camAngle2 =
      &Camera(r, "CamAngle2", 2.0f, Vec3(0.35f, 1.6f, -5.3f), Vec3(0.42f, 1.0f, 0.0f), 52.0f);
  game.camAngle1 =
      &Camera(r, "CamAngle1", 3.0f, Vec3(-6.3f, 2.3f, 1.3f), Vec3(-0.9f, 1.1f, -0.5f), 48.0f);

  const GaugeUi ui = BuildGaugeUi(r);
  game.timer = ui.timer;
  game.tutorial = ui.tutorial;
  return root;
}

}  // namespace mischief::buttslap
