/*
 * Builds the whole stage in code and wires it to the manager on its root. The seated victim comes
 * first, because the camera, brush and guide are all placed and sized from points measured on the
 * head's paint layer. The two phases receive their brush and guide here and are listed in playing
 * order. The prank timeline is built last of the moving parts; it starts from the camera's
 * finished pose and fires named entries on the root, which the manager and this builder define.
 */
#include "game/minigames/clownmakeup/ClownMakeUpTemplate.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Timeline.h"
#include "engine/audio/Audio.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/Camera.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/CharacterJoints.h"
#include "game/content/FaceEyes.h"
#include "game/content/HeadPaintLayer.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/content/VectorPainter.h"
#include "game/core/GameLayers.h"
#include "game/core/UiKit.h"
#include "game/minigames/clownmakeup/ClownMakeUpGameManager.h"
#include "game/minigames/clownmakeup/ClownNoseGamePhase.h"
#include "game/minigames/clownmakeup/ClownPaintGamePhase.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::clownmakeup {

namespace {
using eng::Color;
using eng::Quat;
using eng::Vec2;
using eng::Vec3;
namespace S2 = Shapes2D;

// Height of the seat's top; the armchair's parts are placed relative to it.
constexpr float SEAT_HEIGHT = 0.42f;
// Together with the field of view this sets how large the head appears; as it counts radii, a
// bigger head moves the camera back in proportion.
constexpr float CAM_DISTANCE = 5.2f;  // head radii from the face's centre
constexpr float BOARD_SHARE = 0.8f;   // the board spans this share of the head's width
constexpr int GUIDE_DOTS = 28;
const Color CLOWN_WHITE{0.98f, 0.98f, 1.0f, 1.0f};
const Color GUIDE_COLOUR{1.0f, 0.85f, 0.1f, 1.0f};
const Color ARMCHAIR{0.78f, 0.22f, 0.28f, 1.0f};
constexpr int ICON = 128;

const CharacterLook VICTIM{.skin = Palette::SKIN_TAN,
                           .hair = Palette::HAIR_BROWN,
                           .shirt = Palette::CLOTH_BLUE,
                           .pants = Palette::CLOTH_DENIM,
                           .hairStyle = HairStyle::Short};

// The head's radius in the world (its sphere may be scaled).
float HeadRadius(const HeadPaintLayer& face) {
  // Distance from the head's centre to the surface point in the middle of the texture. Sizes below
  // are multiples of it, so they follow the head's scale.
  return glm::length(face.PointAt(Vec2(0.5f)) - face.Centre());
}

// What tells one nose from another: its name, colour, ball radius and whether it is offered for a
// rewarded ad.
struct NoseLook {
  const char* name;
  Color colour;
  float radius;
  bool paid;
};
// The order here is the order in which the manager's list, and from it the menu, is filled. The
// first two are free, and the autoplay needs at least one button without an ad mark.
const NoseLook NOSES[] = {{"RedNose", {0.95f, 0.1f, 0.12f, 1.0f}, 0.032f, false},
                          {"PinkNose", {1.0f, 0.45f, 0.7f, 1.0f}, 0.036f, false},
                          {"GoldNose", {1.0f, 0.78f, 0.12f, 1.0f}, 0.04f, true}};

// Painted back to front: the dark disc of radius 0.36 shows round the coloured one of 0.31 as a
// rim 0.05 wide, and the pale highlight goes on top.
std::shared_ptr<eng::Texture> NosePicture(const Color& c) {
  VectorPainter p(ICON);
  p.Fill(S2::Circle(Vec2(0.5f), 0.36f), Color(0.16f, 0.14f, 0.2f, 1.0f));
  p.Fill(S2::Circle(Vec2(0.5f), 0.31f), c);
  p.Fill(S2::Circle(Vec2(0.4f, 0.38f), 0.09f), Color(1.0f, 1.0f, 1.0f, 0.7f));
  return p.texture();
}

void BuildLivingRoom(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("LivingRoom", &root);
  eng::Transform& t = go.transform();
  eng::GameObject& room =
      Props::Room(&t, 5.0f, 5.0f, 3.0f, Palette::WALL_PEACH, Palette::FLOOR_WOOD);
  // The room's back wall behind the victim, who faces -z.
  room.transform().SetLocalEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
  room.transform().SetLocalPosition(Vec3(0.0f, 0.0f, -0.5f));
  // The box is 0.2 high and centred 0.1 below SEAT_HEIGHT, so its top lies exactly at 0.42.
  AddPart(t, "ArmchairSeat", Shapes::RoundedBox(Vec3(0.9f, 0.2f, 0.7f), 0.06f), ARMCHAIR,
          {Vec3(0.0f, SEAT_HEIGHT - 0.1f, 0.25f)});
  AddPart(t, "ArmchairBack", Shapes::RoundedBox(Vec3(0.9f, 0.9f, 0.2f), 0.08f), ARMCHAIR,
          {Vec3(0.0f, SEAT_HEIGHT + 0.35f, 0.55f)});
  // Each arm spans 0.42 to 0.58 from the middle while the seat reaches 0.45, so they overlap by
  // 0.03 and leave no gap.
  for (float x : {-0.5f, 0.5f})
    AddPart(t, "ArmchairArm", Shapes::RoundedBox(Vec3(0.16f, 0.3f, 0.75f), 0.06f), ARMCHAIR,
            {Vec3(x, SEAT_HEIGHT + 0.05f, 0.25f)});
  AddPart(t, "Picture", Shapes::Box(Vec3(0.8f, 0.55f, 0.04f)), Palette::SKY_DEEP,
          {Vec3(-1.0f, 1.7f, 1.95f)});
  AddPart(t, "Lamp", Shapes::Cone(0.22f, 0.3f, 16), Palette::LAMP_SHADE, {Vec3(1.1f, 1.5f, 0.9f)});
  // The pole is 1.35 long and centred at half of that, so it stands on the floor and ends where
  // the shade begins.
  AddPart(t, "LampPole", Shapes::Cylinder(0.025f, 1.35f, 8), Palette::METAL,
          {Vec3(1.1f, 0.675f, 0.9f)});
}

// The victim sits in the armchair facing -z, dozing: lids shut, mouth a little open.
ClownFace& BuildVictim(eng::Transform& parent) {
  // No controller is passed; the seated pose is written directly onto the joints below.
  Character ch = CharacterBuilder(VICTIM).Controller(nullptr).Build("Victim", &parent);
  eng::Transform& t = ch.root->transform();
  t.SetLocalPosition(Vec3(0.0f, 0.0f, 0.3f));
  t.SetLocalEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
  // Seated: the hips down onto the seat, the thighs forward, the shins down.
  if (eng::Transform* body = t.Find(CharacterJoints::BODY))
    body->SetLocalPosition(Vec3(0.0f, -CharacterSizes::THIGH + 0.02f, 0.0f));
  for (const char* leg : {CharacterJoints::LEG_L, CharacterJoints::LEG_R})
    if (eng::Transform* j = t.Find(leg)) j->SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
  // The shins hang from the thighs, so their 90 degrees cancel the thighs' -90 and leave them
  // upright.
  for (const char* shin : {CharacterJoints::SHIN_L, CharacterJoints::SHIN_R})
    if (eng::Transform* j = t.Find(shin)) j->SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
  for (const char* arm : {CharacterJoints::ARM_L, CharacterJoints::ARM_R})
    if (eng::Transform* j = t.Find(arm)) j->SetLocalEulerAngles(Vec3(-35.0f, 0.0f, 0.0f));
  const int player = GameLayers::Layer(GameLayers::PLAYER);
  // Added once the victim is posed: the board, camera, brush and guide are all placed from this
  // layer's world points, which would be out of place if the body moved afterwards.
  HeadPaintLayer& paint = HeadPaintLayer::AddTo(ch, player);
  FaceEyes& eyes = FaceEyes::AddTo(ch);
  eyes.SetLids(FaceEyes::FULL);
  // Only partly open, at weight 35; the VictimShock entry later clears this shape.
  ch.SetFace("O", 35.0f);
  auto& face = ch.root->AddComponent<ClownFace>();
  face.meshRenderer = ch.face;
  face.faceCollider = paint.featuresCollider;
  face.headBone = ch.head;
  face.paint = &paint;
  face.eyes = &eyes;

  // The probe board: a square across the face at the head's centre, upright and square to the
  // world's forward axis, its texture coordinates running over the face.
  const float half = BOARD_SHARE * HeadRadius(paint);
  eng::GameObject& board = eng::GameObject::Create("FaceBoard", ch.head.Get());
  board.transform().SetPosition(paint.Centre());
  // The identity rotation in world space undoes the half turn inherited from the victim, so u
  // grows along world +x and v along +y.
  board.transform().SetRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
  board.layer = GameLayers::Layer(GameLayers::BOARD);
  board.tag = "Target";
  eng::CollisionMesh quad;
  quad.positions = {Vec3(-half, -half, 0), Vec3(half, -half, 0), Vec3(half, half, 0),
                    Vec3(-half, half, 0)};
  quad.uvs = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  // Both triangles are listed twice with opposite winding, so the board has a face on either side.
  quad.indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
  board.AddComponent<eng::MeshCollider>().SetMesh(std::move(quad));
  return face;
}

eng::Camera& BuildCamera(eng::Transform& root, const Vec3& look, float headRadius) {
  eng::GameObject& go = eng::GameObject::Create("ClownMakeUpCamera", &root);
  // The camera stands a quarter radius above the face's centre and aims 0.35 radii below it. That
  // drops 0.6 over a distance of 5.2 radii, a downward tilt of about 6.6 degrees.
  const Vec3 at = look + headRadius * Vec3(0.0f, 0.25f, -CAM_DISTANCE);
  go.transform().SetPosition(at);
  go.transform().SetRotation(eng::LookRotation(look + headRadius * Vec3(0.0f, -0.35f, 0.0f) - at));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 40.0f;
  cam.nearClipPlane = 0.05f;
  cam.farClipPlane = 30.0f;
  cam.backgroundColor = Palette::WALL_PEACH;
  // The fitting component gets the camera's own angle, so the two start out equal; change the
  // value above and both follow.
  go.AddComponent<CameraFitWidth>().fieldOfView = cam.fieldOfView;
  return cam;
}

ClownNose& BuildNose(eng::Transform& parent, const NoseLook& look) {
  eng::GameObject& go = eng::GameObject::Create(look.name, &parent);
  auto& nose = go.AddComponent<ClownNose>();
  nose.thumnail.texture = NosePicture(look.colour);
  nose.isRewardedAds = look.paid;
  // The look is captured by value, so the model's builder doesn't depend on the reference passed
  // in here when it runs later.
  const NoseLook l = look;
  nose.model = eng::Template(std::string("ClownMakeUp/") + look.name, [l]() -> eng::GameObject& {
    eng::GameObject& n = eng::GameObject::Create(std::string(l.name) + "Worn");
    AddPart(n.transform(), "Ball", Shapes::Sphere(l.radius, 16, 10), l.colour);
    // The highlight's centre is about 0.92 radii from the ball's middle and its own radius is 0.3,
    // so it breaks through the surface on the -z side, towards the camera.
    AddPart(n.transform(), "Shine", Shapes::Sphere(l.radius * 0.3f, 8, 6),
            Color(1.0f, 1.0f, 1.0f, 1.0f),
            {Vec3(-l.radius * 0.35f, l.radius * 0.4f, -l.radius * 0.75f)});
    return n;
  });
  return nose;
}

CMUPaintTool& BuildBrush(eng::Transform& parent, HeadPaintLayer& face) {
  eng::GameObject& go = eng::GameObject::Create("Brush", &parent);
  auto& brush = go.AddComponent<CMUPaintTool>();
  brush.face = &face;
  brush.color = CLOWN_WHITE;
  // Scaled by the head, so a stroke covers the same share of the face at any head size.
  brush.size = 0.14f * HeadRadius(face);
  // Its forward axis points into the face; the handle stands back towards the camera.
  eng::Transform& t = go.transform();
  // Stretched 1.4 times along z, the bristles reach from -0.038 to 0.018, which makes them overlap
  // the ferrule that starts at -0.025.
  AddPart(t, "Bristles", Shapes::Sphere(0.02f, 12, 8), CLOWN_WHITE,
          {Vec3(0, 0, -0.01f), Vec3(0), Vec3(1.0f, 1.0f, 1.4f)});
  AddPart(t, "Ferrule", Shapes::Cylinder(0.016f, 0.04f, 12), Palette::METAL,
          {Vec3(0, 0, -0.045f), Vec3(90, 0, 0)});
  AddPart(t, "Handle", Shapes::Cylinder(0.011f, 0.16f, 10), Palette::CLOTH_RED,
          {Vec3(0.0f, 0.03f, -0.14f), Vec3(70, 0, 0)});
  return brush;
}

// Dashes round the mouth and up over the cheeks: the clown's white patch to cover.
eng::GameObject& BuildGuide(eng::Transform& parent, const HeadPaintLayer& face,
                            ClownPaintGamePhase& phase) {
  eng::GameObject& go = eng::GameObject::Create("GuideLine", &parent);
  const float tau = 2.0f * std::numbers::pi_v<float>;
  for (int i = 0; i < GUIDE_DOTS; ++i) {
    // Dividing by the number of dashes spaces them about 12.9 degrees apart, and the last one
    // stops a step short of the first instead of doubling it.
    const float a = tau * static_cast<float>(i) / GUIDE_DOTS;
    // An ellipse in texture coordinates: dash 0 lies at (0.585, 0.42) and dash 7 at (0.5, 0.53).
    // The autoplay repeats this centre and these radii in its own code, so change them in both
    // places.
    const Vec2 uv(0.5f + 0.085f * std::cos(a), 0.42f + 0.11f * std::sin(a));
    // Raised along the surface normal by a hundredth of the radius, so more than half of each dash
    // stands clear of the skin.
    const Vec3 p = face.PointAt(uv) + 0.01f * HeadRadius(face) * face.NormalAt(uv);
    eng::MeshRenderer& dot = AddPart(
        go.transform(), "Dash", Shapes::Sphere(0.035f * HeadRadius(face), 8, 6), GUIDE_COLOUR, {p});
    dot.material().SetColor(GUIDE_COLOUR);
    // The phase keeps every dash so that it can recolour them all when Next is offered.
    phase.guideLineRenderer.emplace_back(&dot);
  }
  return go;
}

// The camera must already be in place, since its present pose becomes the first key. Within one
// second it moves 0.35 back and 0.05 up along its own axes, counting forward as positive z.
eng::Timeline& BuildPrank(eng::Transform& root, eng::Camera& cam, eng::GameObject& game) {
  eng::GameObject& go = eng::GameObject::Create("PrankSequence", &root);
  auto& tl = go.AddComponent<eng::Timeline>();
  const Vec3 from = cam.transform().position();
  const Quat rot = cam.transform().rotation();
  auto clip = std::make_shared<eng::AnimationClip>("PrankCamera", 1.0f);
  clip->Position("")
      .Add(0.0f, from)
      .Add(1.0f, from + rot * Vec3(0.0f, 0.05f, -0.35f), eng::KeyEase::Smooth);
  tl.AddClip(cam.gameObject(), clip, 0.0f);
  // Signals find their entries by name: OpenEye and WinGame come from the manager's Awake,
  // VictimShock from the template builder. Counting the manager's 0.7 s pause, WinGame fires about
  // 2.2 s after the last phase ends.
  tl.AddSignal(0.3f, game, "OpenEye");
  tl.AddSignal(0.9f, game, "VictimShock");
  tl.AddSignal(1.5f, game, "WinGame");
  tl.wrapMode = eng::TimelineWrap::None;
  return tl;
}
}  // namespace

eng::GameObject& BuildClownMakeUpTemplate() {
  eng::GameObject& root = eng::GameObject::Create("ClownMakeUpStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<ClownMakeUpGameManager>();

  BuildLivingRoom(r);
  ClownFace& face = BuildVictim(r);
  game.victimFace = &face;
  HeadPaintLayer& layer = *face.paint;
  eng::Camera& cam = BuildCamera(r, layer.Centre(), HeadRadius(layer));
  game.cam = &cam;

  eng::GameObject& noseBox = eng::GameObject::Create("Noses", &r);
  for (const NoseLook& n : NOSES) game.noses.emplace_back(&BuildNose(noseBox.transform(), n));

  eng::GameObject& phases = eng::GameObject::Create("Phases", &r);
  eng::GameObject& noseGo = eng::GameObject::Create("NosePhase", &phases.transform());
  auto& nosePhase = noseGo.AddComponent<ClownNoseGamePhase>();
  nosePhase.phaseName = "NOSE";
  eng::GameObject& paintGo = eng::GameObject::Create("PaintPhase", &phases.transform());
  auto& paintPhase = paintGo.AddComponent<ClownPaintGamePhase>();
  paintPhase.phaseName = "PAINT";
  CMUPaintTool& brush = BuildBrush(r, layer);
  // Kept hidden through the nose phase; the painting's Init switches it on.
  brush.gameObject().SetActive(false);
  paintPhase.PaintTool = &brush;
  // Beside and below the mouth's middle, 0.05 in front of the skin on the camera's side.
  paintPhase.brushStart = layer.PointAt(Vec2(0.56f, 0.3f)) + Vec3(0.0f, 0.0f, -0.05f);
  paintPhase.GuideLine = &BuildGuide(r, layer, paintPhase);
  // The manager plays this list from front to back, and the prank follows its last phase.
  game.listGamePhase = {&nosePhase, &paintPhase};

  eng::GameObject& draggerGo = eng::GameObject::Create("ClownPaintToolDragger", &r);
  auto& dragger = draggerGo.AddComponent<ClownPaintToolDragger>();
  dragger.cam = &cam;
  game.dragger = &dragger;

  game.gameUI = &WashingGameUI::Create(root, true);

  eng::GameObject& tutorial = UiKit::CreateCanvas("ClownMakeUpTutorial", 8);
  tutorial.transform().SetParent(&r, false);
  game.tutorial = &tutorial;
  game.tutorialHint = &FingerHint::Create(UiKit::CreateFullScreen("HintArea", tutorial), cam);

  game.prankTimeline = &BuildPrank(r, cam, root);
  // Swaps the dozing mouth for the shocked face. A negative index means the mesh lacks that shape,
  // and the step is skipped; the sound plays either way.
  game.DefineEntry("VictimShock", [&game] {
    if (ClownFace* f = game.victimFace.Get()) {
      eng::MeshRenderer* m = f->meshRenderer.Get();
      if (m && m->mesh)
        if (const int id = m->mesh->BlendShapeIndex("Surprised"); id >= 0)
          m->SetBlendShapeWeight(id, 100.0f);
      if (m && m->mesh)
        if (const int id = m->mesh->BlendShapeIndex("O"); id >= 0) m->SetBlendShapeWeight(id, 0);
    }
    eng::Audio::Shared().Play("boing");
  });
  return root;
}

}  // namespace mischief::clownmakeup
