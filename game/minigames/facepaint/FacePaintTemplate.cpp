/*
 * Builds the whole stage in code as one object tree and wires its parts into the game manager on
 * the root. The camera comes first because the dragger, the tutorial hint and both sequences refer
 * to it; the sequences come last because they also need the root and the cast as targets. They
 * reach the manager and the cast by entry name, so the signal strings here must match the names
 * those components define in Awake. Victims and tools start hidden, and the manager shows the ones
 * in use.
 */
#include "game/minigames/facepaint/FacePaintTemplate.h"

#include <iterator>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Timeline.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/FaceEyes.h"
#include "game/content/HeadPaintLayer.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/facepaint/FacePaintCast.h"
#include "game/minigames/facepaint/FacePaintGameManager.h"
#include "game/minigames/facepaint/FacePaintTools.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::facepaint {

namespace {
using eng::Color;
using eng::Quat;
using eng::Vec3;

// Frame, headboard and mattress are sized and placed from these, 2.3 from head to foot. The
// pillow, blanket and night stand have fixed z positions and must be moved by hand if the bed's
// ends change.
constexpr float MATTRESS_TOP = 0.42f;
constexpr float BED_WIDTH = 1.2f;
constexpr float BED_HEAD_Z = -1.05f, BED_FOOT_Z = 1.25f;
// The sleeper's root (at the feet) lies on its back, its head towards -z: the body's back on the
// mattress, the face up.
const Vec3 SLEEPER_AT{0.0f, MATTRESS_TOP + 0.17f, 0.9f};
const Vec3 SLEEPER_EULER{-90.0f, 0.0f, 0.0f};
// The head rests on the pillow; the camera's "up" on screen is the top of the head (-z).
const Vec3 SCREEN_UP{0.0f, 0.0f, -1.0f};

// The prank, seconds into its sequence.
constexpr float CAM_SECONDS = 1.2f;
constexpr float WAKE_AT = 0.3f;
// The spine takes 0.6 s to rise, from 0.9 to 1.5, so the shock at 1.6 comes just after the victim
// is up.
constexpr float SIT_UP_AT = 0.9f;
constexpr float SHOCK_AT = 1.6f;
constexpr float WIN_AT = 2.2f;
// Half a second after WinGame is signalled, and within its 1 s default delay. The surprised face,
// full at 1.9, has settled by then, so the two face tweens do not overlap.
constexpr float ANGRY_AT = 2.7f;

// In TargetIndex order: a stage with TargetIndex 1 shows the second look, the slim sleeper with
// the bob.
const CharacterLook SLEEPERS[] = {{.skin = Palette::SKIN_LIGHT,
                                   .hair = Palette::HAIR_BROWN,
                                   .shirt = Palette::CLOTH_BLUE,
                                   .pants = Palette::CLOTH_BLUE,
                                   .build = BodyBuild::Round,
                                   .hairStyle = HairStyle::Short},
                                  {.skin = Palette::SKIN_PALE,
                                   .hair = Palette::HAIR_BLONDE,
                                   .shirt = Palette::CLOTH_PINK,
                                   .pants = Palette::CLOTH_PINK,
                                   .build = BodyBuild::Slim,
                                   .hairStyle = HairStyle::Bob},
                                  {.skin = Palette::SKIN_BROWN,
                                   .hair = Palette::HAIR_BLACK,
                                   .shirt = Palette::CLOTH_YELLOW,
                                   .pants = Palette::CLOTH_YELLOW,
                                   .hairStyle = HairStyle::Curly,
                                   .longSleeves = true}};
// The template builds VICTIM_COUNT sleepers and reads one look for each, and the data check allows
// indices below the same count, so the two must agree.
static_assert(std::size(SLEEPERS) == VICTIM_COUNT);

Quat Looking(const Vec3& from, const Vec3& at, const Vec3& up = eng::VEC3_UP) {
  return eng::LookRotation(at - from, up);
}

void BuildBedroom(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("Bedroom", &root);
  eng::Transform& t = go.transform();
  eng::GameObject& room =
      Props::Room(&t, 5.0f, 5.0f, 3.0f, Palette::WALL_BLUE, Palette::FLOOR_WOOD);
  room.transform().SetLocalPosition(Vec3(0.0f, 0.0f, 1.0f));
  // The bed: frame, headboard, mattress, pillow, and the blanket over the sleeper's legs.
  AddPart(t, "BedFrame",
          Shapes::RoundedBox(Vec3(BED_WIDTH + 0.1f, 0.3f, BED_FOOT_Z - BED_HEAD_Z), 0.04f),
          Palette::WOOD, {Vec3(0, 0.15f, (BED_HEAD_Z + BED_FOOT_Z) * 0.5f)});
  AddPart(t, "Headboard", Shapes::RoundedBox(Vec3(BED_WIDTH + 0.1f, 1.0f, 0.08f), 0.04f),
          Palette::WOOD_DARK, {Vec3(0, 0.5f, BED_HEAD_Z - 0.04f)});
  // Its centre lies half its 0.14 height below MATTRESS_TOP, so it spans 0.28 to 0.42 and sinks
  // 0.02 into the frame, whose top is at 0.3.
  AddPart(t, "Mattress",
          Shapes::RoundedBox(Vec3(BED_WIDTH, 0.14f, BED_FOOT_Z - BED_HEAD_Z - 0.05f), 0.05f),
          Palette::CLOTH_WHITE, {Vec3(0, MATTRESS_TOP - 0.07f, (BED_HEAD_Z + BED_FOOT_Z) * 0.5f)});
  AddPart(t, "Pillow", Shapes::Sphere(0.3f, 18, 10), Palette::CERAMIC,
          {Vec3(0, MATTRESS_TOP + 0.04f, -0.7f), Vec3(0), Vec3(1.5f, 0.3f, 0.8f)});
  AddPart(t, "Blanket", Shapes::RoundedBox(Vec3(BED_WIDTH + 0.06f, 0.26f, 1.15f), 0.1f),
          Palette::CLOTH_PURPLE, {Vec3(0, MATTRESS_TOP + 0.1f, 0.72f)});
  // Slightly wider and higher than the blanket, with its top at 0.665 against 0.65, so the white
  // fold shows over the purple instead of lying in the same surface.
  AddPart(t, "BlanketFold", Shapes::RoundedBox(Vec3(BED_WIDTH + 0.08f, 0.27f, 0.16f), 0.08f),
          Palette::CLOTH_WHITE, {Vec3(0, MATTRESS_TOP + 0.11f, 0.18f)});
  // A night stand with a lamp, a rug, a window.
  AddPart(t, "NightStand", Shapes::RoundedBox(Vec3(0.45f, 0.5f, 0.45f), 0.03f), Palette::WOOD_LIGHT,
          {Vec3(-1.0f, 0.25f, -1.0f)});
  // Stands on the night stand, whose top is at 0.5: 0.2 high about 0.6 gives 0.5 to 0.7. The shade
  // starts at 0.68 and overlaps it a little.
  AddPart(t, "LampBase", Shapes::Cylinder(0.06f, 0.2f, 12), Palette::CERAMIC,
          {Vec3(-1.0f, 0.6f, -1.0f)});
  AddPart(t, "LampShade", Shapes::Cone(0.16f, 0.2f, 16), Palette::LAMP_SHADE,
          {Vec3(-1.0f, 0.78f, -1.0f)});
  AddPart(t, "Rug", Shapes::Cylinder(1.1f, 0.01f, 32), Palette::CLOTH_TEAL,
          {Vec3(1.1f, 0.005f, 1.0f), Vec3(0), Vec3(1.0f, 1.0f, 0.6f)});
  AddPart(t, "Window", Shapes::Box(Vec3(1.2f, 0.9f, 0.05f)), Palette::SKY_DEEP,
          {Vec3(1.2f, 1.8f, -1.47f)});
}

// A sleeper: no animator (it lies still), its lids shut, its mouth a little open.
FacePaintVictim& BuildSleeper(eng::Transform& parent, int i, int layer) {
  Character ch = CharacterBuilder(SLEEPERS[i])
                     .Controller(nullptr)
                     .Build("Sleeper" + std::to_string(i), &parent);
  eng::Transform& t = ch.root->transform();
  t.SetLocalPosition(SLEEPER_AT);
  t.SetLocalEulerAngles(SLEEPER_EULER);
  HeadPaintLayer& paint = HeadPaintLayer::AddTo(ch, layer);
  FaceEyes& eyes = FaceEyes::AddTo(ch);
  eyes.SetLids(FaceEyes::FULL);
  // VictimWake tweens this same shape back to 0, so the name must stay the same in both places.
  ch.SetFace("O", 40.0f);
  auto& victim = ch.root->AddComponent<FacePaintVictim>();
  // The manager, the cast and the tools reach the face through these references. Without `paint`,
  // for one, a tool leaves no mark and the tutorial hint stays hidden.
  victim.meshRenderer = ch.face;
  victim.faceCollider = paint.featuresCollider;
  victim.headBone = ch.head;
  victim.paint = &paint;
  victim.eyes = &eyes;
  return victim;
}

eng::Camera& BuildCamera(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("FacePaintCamera", &root);
  go.transform().SetPosition(ROOM_CAM_POS);
  go.transform().SetRotation(Looking(ROOM_CAM_POS, ROOM_CAM_LOOK));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 48.0f;
  cam.nearClipPlane = 0.05f;
  cam.farClipPlane = 40.0f;
  cam.backgroundColor = Palette::WALL_BLUE;
  // Takes the camera's own angle, so the two values cannot drift apart when the view is changed
  // above.
  go.AddComponent<CameraFitWidth>().fieldOfView = cam.fieldOfView;
  return cam;
}

eng::Timeline& BuildIntro(eng::Transform& root, eng::GameObject& camera, eng::GameObject& game) {
  eng::GameObject& go = eng::GameObject::Create("IntroSequence", &root);
  auto& tl = go.AddComponent<eng::Timeline>();
  constexpr float HOLD = 0.6f;
  auto clip = std::make_shared<eng::AnimationClip>("IntroCamera", INTRO_SECONDS);
  // Two equal keys hold the room view for the first 0.6 s; the move down to the face takes the
  // remaining 1.4 s. The rotation keys use the same times so that both parts of the move stay
  // together.
  clip->Position("")
      .Add(0.0f, ROOM_CAM_POS)
      .Add(HOLD, ROOM_CAM_POS)
      .Add(INTRO_SECONDS, PLAY_CAM_POS, eng::KeyEase::Smooth);
  clip->Rotation("")
      .Add(0.0f, Looking(ROOM_CAM_POS, ROOM_CAM_LOOK))
      .Add(HOLD, Looking(ROOM_CAM_POS, ROOM_CAM_LOOK))
      .Add(INTRO_SECONDS, Looking(PLAY_CAM_POS, PLAY_CAM_LOOK, SCREEN_UP), eng::KeyEase::Smooth);
  tl.AddClip(camera, clip, 0.0f);
  // Sent as the camera arrives, so the menu appears and the face collider is refreshed with the
  // painting view in place.
  tl.AddSignal(INTRO_SECONDS, game, "GoToPaint");
  tl.wrapMode = eng::TimelineWrap::None;
  tl.playOnAwake = true;
  return tl;
}

eng::Timeline& BuildPrank(eng::Transform& root, eng::GameObject& camera, eng::GameObject& game,
                          eng::GameObject& cast) {
  eng::GameObject& go = eng::GameObject::Create("PrankSequence", &root);
  auto& tl = go.AddComponent<eng::Timeline>();
  auto clip = std::make_shared<eng::AnimationClip>("PrankCamera", CAM_SECONDS);
  // The first keys repeat the intro's last ones, so the camera leaves the painting view without a
  // jump.
  clip->Position("").Add(0.0f, PLAY_CAM_POS).Add(CAM_SECONDS, WAKE_CAM_POS, eng::KeyEase::Smooth);
  clip->Rotation("")
      .Add(0.0f, Looking(PLAY_CAM_POS, PLAY_CAM_LOOK, SCREEN_UP))
      .Add(CAM_SECONDS, Looking(WAKE_CAM_POS, WAKE_CAM_LOOK), eng::KeyEase::Smooth);
  tl.AddClip(camera, clip, 0.0f);
  tl.AddSignal(WAKE_AT, cast, "VictimWake");
  tl.AddSignal(SIT_UP_AT, cast, "VictimSitUp");
  tl.AddSignal(SHOCK_AT, cast, "VictimShock");
  // This one goes to the manager on the root, which defines WinGame; the other signals go to the
  // cast.
  tl.AddSignal(WIN_AT, game, "WinGame");
  tl.AddSignal(ANGRY_AT, cast, "VictimAngry");
  // playOnAwake is not set here as it is for the intro: EndSequence starts this one, 0.5 s after
  // the painting ends.
  tl.wrapMode = eng::TimelineWrap::None;
  return tl;
}
}  // namespace

eng::GameObject& BuildFacePaintTemplate() {
  eng::GameObject& root = eng::GameObject::Create("FacePaintStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<FacePaintGameManager>();

  eng::Camera& cam = BuildCamera(r);
  game.cam = &cam;
  BuildBedroom(r);

  // Claimed once and shared by the paint layers of all the sleepers.
  const int faceLayer = eng::Layers::Claim("Player");
  eng::GameObject& sleepers = eng::GameObject::Create("Sleepers", &r);
  for (int i = 0; i < VICTIM_COUNT; ++i) {
    FacePaintVictim& v = BuildSleeper(sleepers.transform(), i, faceLayer);
    v.gameObject().SetActive(false);
    // Added in SLEEPERS order, since Init picks from this list by TargetIndex.
    game.victimFaces.emplace_back(&v);
  }

  eng::GameObject& toolBox = eng::GameObject::Create("Tools", &r);
  // The order here is the menu's order, and the autoplay counts on it: its TOOL 1 is the marker. A
  // braced list is evaluated left to right, so the tools are also created in this order.
  for (PaintTool* t : {&BuildPen(toolBox.transform()), &BuildMarker(toolBox.transform()),
                       &BuildBrush(toolBox.transform())}) {
    t->gameObject().SetActive(false);
    game.tools.emplace_back(t);
  }
  eng::GameObject& draggerGo = eng::GameObject::Create("PaintToolDragger", &r);
  auto& dragger = draggerGo.AddComponent<PaintToolDragger>();
  dragger.cam = &cam;
  game.paintToolDragger = &dragger;

  DefaultSelectMenuGameUI& menu = DefaultSelectMenuGameUI::Create(root, true);
  if (menu.nextBtn)
    if (auto* label = menu.nextBtn->gameObject().GetComponentInChildren<eng::Text>(true))
      label->text = "DONE";
  game.gameUI = &menu;

  eng::GameObject& tutorial = UiKit::CreateCanvas("FacePaintTutorial", 8);
  tutorial.transform().SetParent(&r, false);
  game.tutorialCanvas = &tutorial;
  game.tutorialHint = &FingerHint::Create(UiKit::CreateFullScreen("HintArea", tutorial), cam);

  eng::GameObject& castGo = eng::GameObject::Create("Cast", &r);
  // The cast finds the chosen victim through the manager, so it needs no list of its own.
  castGo.AddComponent<FacePaintCast>().game = &game;
  game.introTimeline = &BuildIntro(r, cam.gameObject(), root);
  game.prankTimeline = &BuildPrank(r, cam.gameObject(), root, castGo);
  return root;
}

}  // namespace mischief::facepaint
