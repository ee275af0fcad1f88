/*
 * Assembles the whole dig-hole stage as one object tree and wires its parts together. The root
 * carries the game manager, the digger and the rub hint; scenery, characters, effects, UI and
 * timelines hang below it. The manager is created first and its pointers are filled in as each
 * part is built. The timelines come last because they bind to the camera, the victim's mover, the
 * root and the cast object, which must exist by then.
 */
#include "game/minigames/dighole/DigHoleTemplate.h"

#include <cmath>
#include <iterator>

#include "engine/fx/ParticlePresets.h"
#include "engine/scene/Templates.h"
#include "game/content/CastTable.h"
#include "game/content/Palette.h"
#include "game/minigames/dighole/DigHoleCast.h"
#include "game/minigames/dighole/DigHoleGameManager.h"
#include "game/minigames/dighole/DigHoleGameUI.h"
#include "game/minigames/dighole/DigHoleGarden.h"
#include "game/minigames/dighole/DigHoleItems.h"
#include "game/minigames/dighole/DigHoleSequences.h"
#include "game/minigames/dighole/DigWithMouse.h"
#include "game/minigames/dighole/PrankItemDragger.h"
#include "game/minigames/dighole/RubHint.h"
#include "game/toolkit/CameraRig.h"

namespace mischief::dighole {

namespace {
using eng::Vec3;

const Vec3 BOY_AT{-1.0f, 0.0f, -1.35f};
constexpr float BRUSH_TEXELS = 36.0f;  // 0.3 m on the dig area
constexpr float PI = 3.14159265f;

// The victims, by TargetIndex.
const CharacterLook VICTIMS[] = {
    {.skin = Palette::SKIN_LIGHT,
     .hair = Palette::HAIR_BROWN,
     .shirt = Palette::CLOTH_ORANGE,
     .pants = Palette::CLOTH_DENIM,
     .shoes = Palette::SHOE_BROWN,
     .build = BodyBuild::Round,
     .hairStyle = HairStyle::Short},
    {.skin = Palette::SKIN_PALE,
     .hair = Palette::HAIR_BLONDE,
     .shirt = Palette::CLOTH_PURPLE,
     .pants = Palette::CLOTH_CHARCOAL,
     .shoes = Palette::SHOE_RED,
     .build = BodyBuild::Slim,
     .hairStyle = HairStyle::Bob,
     .skirt = true},
    {.skin = Palette::SKIN_BROWN,
     .hair = Palette::HAIR_GREY,
     .shirt = Palette::CLOTH_TEAL,
     .pants = Palette::CLOTH_KHAKI,
     .shoes = Palette::SHOE_BLACK,
     .build = BodyBuild::Average,
     .hairStyle = HairStyle::Curly,
     .longSleeves = true},
};
// Stops the build if a look is added or removed without changing VICTIM_VARIANTS to match.
static_assert(std::size(VICTIMS) == VICTIM_VARIANTS);

const CharacterLook BOY{.hair = Palette::HAIR_AUBURN,
                        .shirt = Palette::CLOTH_GREEN,
                        .pants = Palette::CLOTH_DENIM,
                        .shoes = Palette::SHOE_WHITE,
                        .age = AgeGroup::Child,
                        .hairStyle = HairStyle::Spiky,
                        .shorts = true};

// Makes a one-shot effect just above `parent`. As a child object it follows the parent wherever
// that is moved.
eng::ParticleSystem& Effect(eng::Transform& parent, const char* name, eng::ParticlePreset p) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(Vec3(0, 0.1f, 0));
  auto& ps = eng::AddParticlePreset(go, p, false);
  ps.looping = false;
  return ps;
}

}  // namespace

eng::GameObject& BuildDigHoleTemplate() {
  DigHoleItems::Register();
  // The store outlives a single build, so the check keeps a second call from registering the path
  // again. This has to come before the Load of the same path below.
  if (!eng::Resources::Has(DIRT_BURST_PATH))
    eng::Resources::Register(DIRT_BURST_PATH, &BuildDirtBurst);

  eng::GameObject& root = eng::GameObject::Create("DigHoleStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<DigHoleGameManager>();
  game.digRadius = HOLE_RADIUS;
  game.prankItems = DigHoleItems::Defaults();
  game.digEffectPref = eng::Resources::Load(DIRT_BURST_PATH);

  eng::Camera& cam = BuildCamera(r, "DigCamera", CameraView::LookingAt(CAM_POS, CAM_LOOK),
                                 {.background = Palette::SKY});
  BuildGarden(r);
  BuildPit(r);
  eng::PaintableSurface& ground = BuildDigArea(r);

  eng::GameObject& marker = eng::GameObject::Create("HoleMarker", &r);
  // The manager's dig position is the marker's own transform. The ring and the blast's stars are
  // its children, so moving the marker carries them along.
  game.digPosition = &marker.transform();
  game.markerRing = &BuildMarker(marker.transform());

  auto& digger = root.AddComponent<DigWithMouse>();
  // The digger and the item dragger are given the same camera, so both work from the view the
  // player sees.
  digger.cam = &cam;
  digger.digArea = &ground;
  digger.shovel = &BuildShovel(r);
  digger.brushSize = BRUSH_TEXELS;
  game.digger = &digger;

  eng::GameObject& draggerGo = eng::GameObject::Create("PrankItemDragger", &r);
  auto& dragger = draggerGo.AddComponent<PrankItemDragger>();
  dragger.cam = &cam;
  dragger.hand = &BuildHand(r, "Hand");
  game.dragger = &dragger;
  // A second glove, separate from the dragger's, so that showing or moving one leaves the other
  // alone.
  root.AddComponent<RubHint>().hand = &BuildHand(r, "RubHintHand");

  eng::GameObject& boy = eng::GameObject::Create("BoyRoot", &r);
  boy.transform().SetLocalPosition(BOY_AT);
  // Turns the boy to face the stage's origin. From (-1.0, -1.35) the way there is (1.0, 1.35), a
  // yaw of about 36.5 degrees.
  boy.transform().SetLocalEulerAngles(Vec3(0, std::atan2(-BOY_AT.x, -BOY_AT.z) * 180.0f / PI, 0));
  Character boyChar = CharacterBuilder(BOY).Build("Boy", &boy.transform());
  game.boyRoot = &boy.transform();
  game.boyAnim = boyChar.animator;

  eng::GameObject& mover = eng::GameObject::Create("VictimMover", &r);
  mover.transform().SetLocalPosition(VICTIM_START);
  // Every variant stands under the one mover, so the prank's walk carries whichever is switched
  // on. All start inactive, and the manager's list keeps the order BuildCast returns.
  for (const Character& v : BuildCast(mover.transform(), "Victim", VICTIMS)) {
    v.root->SetActive(false);
    game.victims.emplace_back(v.root.Get());
  }

  game.buryAnimator = &BuildLeaves(r);

  eng::GameObject& castGo = eng::GameObject::Create("Cast", &r);
  auto& cast = castGo.AddComponent<DigHoleCast>();
  // The same animator the manager holds, so both drive one boy.
  cast.boyAnim = boyChar.animator;
  cast.game = &game;
  cast.boomEffect = &Effect(marker.transform(), "BoomStars", eng::ParticlePreset::StarsPop);
  // Unlike the stars, this hangs from the root and is never moved here, so it sits at the stage's
  // origin and does not follow the marker. Passing false keeps it from playing while the stage is
  // built.
  eng::GameObject& dirtGo = eng::GameObject::Create("BoomDirt", &r);
  eng::ParticleSystem& dirt = DirtBurstOn(dirtGo, false);
  // These settings replace the small digging puff's with a blast: 60 particles at once, thrown at
  // speeds from 3.0 to 6.5 and living 0.9 to 1.5 s.
  dirt.bursts = {{0.0f, 60}};
  dirt.startSpeed = {3.0f, 6.5f};
  dirt.startSize = {0.1f, 0.24f};
  dirt.startLifetime = {0.9f, 1.5f};
  dirt.angle = 40.0f;
  dirt.radius = 0.6f;
  dirt.SetStartPalette(
      {Palette::DIRT, PIT_WALL, {0.95f, 0.55f, 0.15f, 1}, {0.98f, 0.78f, 0.22f, 1}});
  cast.boomSmoke = &dirt;

  game.inGameUI = &DigHoleGameUI::Create(r);
  // The root is passed as the game object because it holds the manager, and castGo because it
  // holds DigHoleCast; signals sent elsewhere would not reach them.
  game.introTimeline = &BuildIntro(r, cam.gameObject(), root, castGo);
  game.prankTimeline = &BuildPrank(r, cam.gameObject(), mover, root, castGo);
  return root;
}

}  // namespace mischief::dighole
