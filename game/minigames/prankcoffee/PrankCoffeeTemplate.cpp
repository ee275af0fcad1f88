/*
 * Builds the prank-coffee scene in code and wires it to a PrankCoffeeGameManager on the root
 * object. Helpers each make one part of the scene, and BuildPrankCoffeeTemplate calls them in an
 * order that matters: the coffee colour is set before the cup reads it, and the victims are built
 * before the bottles that share their fire effects. Three timelines then move the camera and send
 * named signals to the root and the cast, the intro leading into the mixing and the other two to a
 * win or a loss. Shared constants keep the cup, bottle anchor and camera paths in step.
 */
#include "game/minigames/prankcoffee/PrankCoffeeTemplate.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Timeline.h"
#include "engine/fx/ParticlePresets.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MetaballRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/text/Font.h"
#include "engine/text/TextImage.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/CharacterJoints.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/minigames/prankcoffee/PrankCoffeeCast.h"
#include "game/minigames/prankcoffee/PrankCoffeeGameManager.h"
#include "game/toolkit/CameraFitWidth.h"
#include "game/toolkit/FluidSpawner.h"
#include "game/toolkit/MetaballParticleClass.h"

namespace mischief::prankcoffee {

namespace {
using eng::Color;
using eng::Quat;
using eng::Vec3;

constexpr float TABLE_TOP = 0.75f;
// The bottle anchor and the metaball plane are both worked out from this point, so moving the cup
// moves the pour with it.
const Vec3 CUP_AT{0.08f, TABLE_TOP, 0.05f};
constexpr float CUP_R = 0.06f, CUP_H = 0.11f;
// The intro ends on CAM_POS and CAM_LOOK, and both result close-ups start from them, so the shots
// join without a jump as long as they share these values.
const Vec3 CAM_POS{0.0f, 1.85f, 2.35f};
const Vec3 CAM_LOOK{0.0f, 0.9f, -0.1f};
const Vec3 INTRO_CAM_POS{0.0f, 2.0f, 3.2f};
constexpr float INTRO_SECONDS = 1.6f;
const Vec3 FACE_CAM_POS{0.0f, 1.45f, 1.1f};
const Vec3 FACE_LOOK{0.0f, 1.12f, -0.5f};
constexpr float CLOSE_UP_SECONDS = 1.0f;
// Drops made for each bottle, so three bottles hold 390 in all. At the 0.016 s between drops set
// in BuildBottle, 130 of them span about 2.1 s of pouring.
constexpr int POOL = 130;
constexpr float DROP_RADIUS = 0.025f;  // local; the spawner scales drops by `size`
// Scales the drops of a pour: a drop of local radius 0.025 comes out at 0.025 * 0.3 = 0.0075.
constexpr float BOTTLE_SIZE = 0.3f;
// A thin stream: each drop's soft sprite reaches well past its body, so drops one frame apart
// run together into one surface.
constexpr float DROP_SPRITE = 4.0f;
// The bottle's neck, in the bottle's frame, pointing forward and down: upright at the start
// rotation (-90 about x), tipped over the cup at the pour rotation (10 about x).
const Vec3 NECK_DIR = Vec3(0.0f, -0.5472f, 0.8370f);
constexpr float NECK_REACH = 0.17f;

// One row feeds both the bottle in the scene and its picture in the menu, so the two show the same
// glass colour and word. The prank flag also turns the label's ink red and adds the flame to the
// model.
struct BottleLook {
  const char* name;
  const char* label;
  Color liquid;
  Color glass;
  bool prank;
};
// The prank liquid is the red one marked with flames and "HOT!": a player tells it at a glance.
const BottleLook BOTTLES[] = {
    {"Milk", "MILK", Color(0.97f, 0.97f, 0.95f, 1), Color(0.92f, 0.95f, 1.0f, 1), false},
    {"HotSauce", "HOT!", Color(0.95f, 0.12f, 0.08f, 1), Color(0.85f, 0.15f, 0.1f, 1), true},
    {"Syrup", "SWEET", Color(0.98f, 0.72f, 0.2f, 1), Color(0.95f, 0.7f, 0.25f, 1), false},
};

// Designated initialisers must follow the order in which CharacterLook declares its fields. The
// first look names no build and so keeps the default one.
const CharacterLook VICTIMS[] = {{.skin = Palette::SKIN_LIGHT,
                                  .hair = Palette::HAIR_BROWN,
                                  .shirt = Palette::CLOTH_GREEN,
                                  .pants = Palette::CLOTH_DENIM,
                                  .hairStyle = HairStyle::Short},
                                 {.skin = Palette::SKIN_TAN,
                                  .hair = Palette::HAIR_BLACK,
                                  .shirt = Palette::CLOTH_PURPLE,
                                  .pants = Palette::CLOTH_CHARCOAL,
                                  .build = BodyBuild::Slim,
                                  .hairStyle = HairStyle::Bob},
                                 {.skin = Palette::SKIN_PALE,
                                  .hair = Palette::HAIR_AUBURN,
                                  .shirt = Palette::CLOTH_ORANGE,
                                  .pants = Palette::CLOTH_KHAKI,
                                  .build = BodyBuild::Round,
                                  .hairStyle = HairStyle::Curly}};
// BuildVictim indexes this table with every i below VICTIM_COUNT, so a count changed without a
// matching look stops the build instead of reading past the end.
static_assert(std::size(VICTIMS) == VICTIM_COUNT);

// The two points must differ and must not lie straight above one another, since the view direction
// would then give no heading against the up vector.
Quat Looking(const Vec3& from, const Vec3& at) {
  return eng::LookRotation(at - from, eng::VEC3_UP);
}

// Scenery only: nothing here is handed to the game manager. The chair stands at z = -0.62, just
// behind the victims at z = -0.55, and the wall pieces sit far back so that they stay clear of the
// table.
void BuildKitchen(eng::Transform& root) {
  eng::Transform& t = eng::GameObject::Create("Kitchen", &root).transform();
  eng::GameObject& room =
      Props::Room(&t, 4.0f, 3.5f, 2.8f, Palette::WALL_MINT, Palette::FLOOR_TILE);
  room.transform().SetLocalPosition(Vec3(0.0f, 0.0f, -0.6f));
  Props::Table(&t, 1.3f, 0.8f, TABLE_TOP, Palette::WOOD_LIGHT);
  eng::GameObject& chair = Props::Chair(&t);
  chair.transform().SetLocalPosition(Vec3(0.0f, 0.0f, -0.62f));
  AddPart(t, "Window", Shapes::Box(Vec3(1.0f, 0.8f, 0.04f)), Palette::SKY,
          {Vec3(-0.9f, 1.6f, -2.3f)});
  AddPart(t, "Shelf", Shapes::Box(Vec3(0.9f, 0.04f, 0.25f)), Palette::WOOD,
          {Vec3(0.95f, 1.5f, -2.2f)});
  // The jars rest on the shelf, whose top is at 1.5 + 0.02 = 1.52. A jar's centre is that plus
  // half its height: 1.52 + 0.09 = 1.61 here and 1.52 + 0.07 = 1.59 for the next one. Change a
  // height and its centre must follow.
  AddPart(t, "Jar", Shapes::Cylinder(0.07f, 0.18f), Palette::CLOTH_RED, {Vec3(0.8f, 1.61f, -2.2f)});
  AddPart(t, "Jar2", Shapes::Cylinder(0.06f, 0.14f), Palette::CLOTH_YELLOW,
          {Vec3(1.05f, 1.59f, -2.2f)});
}

// An open, two-sided tube of radius r from y = 0 to h (a mug's wall).
std::shared_ptr<eng::Mesh> Tube(float r, float h) {
  eng::MeshBuilder b;
  // u runs once around the circle and v runs down from the rim, so v = 0 gives y = h and v = 1
  // gives y = 0. The normal is set first because the position reuses its cosine and sine. Normals
  // point outward only; the inside shows because BuildCup makes the material double-sided.
  b.AddGrid(28, 1, [&](float u, float v, Vec3& p, Vec3& n) {
    const float a = 6.2831853f * u;
    n = Vec3(std::cos(a), 0.0f, std::sin(a));
    p = Vec3(r * n.x, h * (1.0f - v), r * n.z);
  });
  return b.Build("Tube");
}

// The mug with the coffee in it; a 2D zone at its mouth takes the poured drops in.
eng::GameObject& BuildCup(eng::Transform& root, PrankCoffeeGameManager& game) {
  eng::GameObject& cup = eng::GameObject::Create("CoffeeCup", &root);
  eng::Transform& t = cup.transform();
  t.SetLocalPosition(CUP_AT);
  // The flag is set on a clone, so other users of the ceramic material keep their back faces
  // culled. The mug needs both sides because the camera looks down into it.
  auto wallMat = ContentMaterials::Lit(Palette::CERAMIC)->Clone();
  wallMat->doubleSided = true;
  AddPart(t, "Wall", Tube(CUP_R, CUP_H), wallMat);
  AddPart(t, "Bottom", Shapes::Cylinder(CUP_R, 0.01f, 24), Palette::CERAMIC, {Vec3(0, 0.005f, 0)});
  AddPart(t, "Lip", Shapes::Torus(CUP_R, 0.005f, 28, 6), Palette::CERAMIC, {Vec3(0, CUP_H, 0)});
  AddPart(t, "Handle", Shapes::Torus(0.035f, 0.01f, 14, 6), Palette::CERAMIC,
          {Vec3(CUP_R + 0.018f, CUP_H * 0.5f, 0), Vec3(90, 0, 0)});
  AddPart(t, "Band", Shapes::Cylinder(CUP_R + 0.002f, 0.018f, 24), Palette::CLOTH_RED,
          {Vec3(0, CUP_H * 0.62f, 0)});
  // The coffee fills the mug to its level; its cut is the surface seen from above.
  eng::MeshRenderer& coffee =
      AddPart(t, "Coffee", Shapes::Cylinder(CUP_R * 0.97f, CUP_H - 0.012f, 24),
              Liquid::NewMaterial(game.coffeeBaseColor), {Vec3(0, 0.5f * CUP_H + 0.004f, 0)});
  // The coffee cylinder is 0.11 - 0.012 = 0.098 high and centred at 0.059, so it runs from the top
  // of the bottom disc at 0.010 up to 0.108, just below the lip. Its radius is 3% under the
  // wall's, which keeps the two surfaces apart.
  auto& liquid = coffee.gameObject().AddComponent<LiquidPrankCoffee>();
  liquid.emptyLiquidLevel = 0.7f;
  liquid.increaseSpeed = 0.5f;
  game.coffeeLiquidInside = &liquid;
  eng::GameObject& mouth = eng::GameObject::Create("CupMouth", &t);
  // The tag marks this collider as the place where drops finish, so it must stay the constant that
  // the metaball particle code defines.
  mouth.tag = MetaballParticleClass::FINISH_TAG;
  mouth.transform().SetLocalPosition(Vec3(0, CUP_H - 0.01f, 0));
  auto& zone = mouth.AddComponent<eng::BoxCollider2D>();
  // As wide as the mug and centred 0.01 below the rim: with a height of 0.03 it covers y from
  // 0.085 to 0.115, on both sides of the rim at 0.11. Being a trigger, it detects the drops
  // without blocking them.
  zone.SetSize(eng::Vec2(2.0f * CUP_R, 0.03f));
  zone.SetTrigger(true);
  return cup;
}

// The ground is opaque white, so the texture needs no blending when it is wrapped around the
// bottle as its label.
std::shared_ptr<eng::Texture> LabelTexture(const char* text, const Color& ink) {
  auto tex = eng::Texture::Create(256, 64, Color(1, 1, 1, 1));
  eng::TextStyle style;
  style.size = 44.0f;
  style.color = ink;
  style.hAlign = eng::HAlign::Center;
  style.vAlign = eng::VAlign::Middle;
  eng::DrawTextInto(*tex, *eng::Font::DefaultBold(), text, style, eng::Vec4(0, 0, 256, 64));
  return tex;
}

// The menu's picture of a bottle: its glass and cap, and the label with its word.
std::shared_ptr<eng::Texture> BottleIcon(const BottleLook& look) {
  constexpr int N = 128;
  auto tex = eng::Texture::Create(N, N, Color(1, 1, 1, 0));
  // Fills a rectangle whose x1 and y1 are exclusive, with corners rounded to `round` pixels.
  // Callers must keep it inside the N by N picture, as nothing is clipped here.
  auto fill = [&](int x0, int y0, int x1, int y1, const Color& c, int round = 0) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // dx and dy measure how far the pixel lies outside the rectangle shrunk by `round`, and
        // are 0 within it. For the cap, with round 3, pixel (50, 6) gives 3 and 3, and 18 > 9
        // leaves the corner clear, while (50, 9) gives 3 and 0, and 9 <= 9 is painted.
        const int dx = std::max({x0 + round - x, x - (x1 - 1 - round), 0});
        const int dy = std::max({y0 + round - y, y - (y1 - 1 - round), 0});
        if (dx * dx + dy * dy <= round * round) tex->SetPixel(x, y, c);
      }
  };
  const Color dark = Palette::Shade(look.glass, 0.6f);
  fill(50, 6, 78, 20, Palette::CLOTH_CHARCOAL, 3);  // cap
  fill(54, 18, 74, 40, look.glass);                 // neck
  // Later fills cover earlier ones, so the order makes the drawing: the glass goes over the dark
  // shape with a 4-pixel inset on each side, which leaves the rest as an outline, and the label
  // goes over the glass.
  fill(30, 34, 98, 124, dark, 18);                  // outline of the body
  fill(34, 38, 94, 120, look.glass, 15);
  fill(34, 62, 94, 98, Palette::CLOTH_WHITE);  // label
  eng::TextStyle style;
  style.size = 22.0f;
  style.color = look.prank ? Palette::CLOTH_RED : Palette::UI_TEXT_DARK;
  style.hAlign = eng::HAlign::Center;
  style.vAlign = eng::VAlign::Middle;
  // The text box is x, y, width, height. It reaches 4 pixels past the white label on both sides,
  // so the word stays centred on it at x = 64.
  eng::DrawTextInto(*tex, *eng::Font::DefaultBold(), look.label, style, eng::Vec4(30, 62, 68, 36));
  return tex;
}

// A bottle under `anchor`: glass body and neck along NECK_DIR, a label, its pool of drops.
PrankBottle& BuildBottle(eng::Transform& anchor, int i, eng::Transform& dropRoot,
                         const std::vector<eng::Ref<eng::ParticleSystem>>& fires) {
  const BottleLook& look = BOTTLES[i];
  eng::GameObject& go = eng::GameObject::Create(look.name, &anchor);
  // The component carries what the game needs to know of this bottle: its colour, whether it is
  // the prank, its menu picture and the fires. The fires belong to the victims, and each bottle
  // gets the whole list because it is built without knowing which victim will be shown.
  auto& bottle = go.AddComponent<PrankBottle>();
  bottle.liquidColor = look.liquid;
  bottle.isPrankLiquid = look.prank;
  bottle.thumnail.texture = BottleIcon(look);
  bottle.effectFires = fires;
  eng::Transform& t = go.transform();
  eng::Transform& body = eng::GameObject::Create("Glass", &t).transform();
  // Turning this child lets the parts below be placed along plain y, which becomes the neck's
  // direction in the bottle's frame.
  body.SetLocalRotation(eng::FromToRotation(eng::VEC3_UP, NECK_DIR));
  AddPart(body, "Body", Shapes::Capsule(0.045f, 0.2f), look.glass, {Vec3(0, -0.02f, 0)});
  AddPart(body, "Neck", Shapes::Cylinder(0.018f, 0.07f), look.glass, {Vec3(0, 0.11f, 0)});
  AddPart(body, "Cap", Shapes::Cylinder(0.021f, 0.02f), Palette::CLOTH_CHARCOAL,
          {Vec3(0, 0.15f, 0)});
  auto labelMat = eng::Material::Create(eng::Shaders::UNLIT);
  labelMat->SetMainTexture(
      LabelTexture(look.label, look.prank ? Palette::CLOTH_RED : Palette::UI_TEXT_DARK));
  // The label's radius is 0.002 more than the body's 0.045, so it wraps the glass without the two
  // surfaces flickering through each other.
  AddPart(body, "Label", Shapes::Cylinder(0.047f, 0.07f), labelMat, {Vec3(0, -0.02f, 0)});
  if (look.prank)
    AddPart(body, "Flame", Shapes::Cone(0.025f, 0.05f), Palette::CLOTH_ORANGE,
            {Vec3(0, -0.02f, 0.05f), Vec3(90, 0, 0)});

  eng::GameObject& spawnerGo = eng::GameObject::Create("Pour", &t);
  // The spawner hangs from the bottle and not from the turned glass, so its offset is given along
  // NECK_DIR. It moves with the bottle, and BuildPrankCoffeeTemplate uses the same product to
  // place the anchor.
  spawnerGo.transform().SetLocalPosition(NECK_REACH * NECK_DIR);
  auto& spawner = spawnerGo.AddComponent<PrankCoffeeFluidSpawner>();
  spawner.FillColor = look.liquid;
  spawner.size = BOTTLE_SIZE;
  spawner.DelayBetweenParticles = 0.016f;
  spawner.delaySpawn = 0.3f;
  spawner.randomRangeSpawn = 0.006f;
  spawner.randomSizeLiquid = 0.02f;
  spawner.initSpeed = Vec3(0.0f, -0.3f, 0.0f);
  const eng::Template drop =
      MakeDropTemplate("PrankCoffee/Drop", DROP_RADIUS, look.liquid, DROP_SPRITE);
  // The drops are made up front and left inactive until a pour needs them. They live under
  // dropRoot, not under the bottle, so tipping or moving the bottle does not drag along drops
  // already falling.
  for (int k = 0; k < POOL; ++k) {
    eng::GameObject& d = drop.Instantiate(&dropRoot);
    d.SetActive(false);
    spawner.WaterDropsObjects.emplace_back(&d);
  }
  // A pool the pour cannot use stops the start, naming the field.
  if (const std::string problem = spawner.Problem(); !problem.empty())
    throw std::logic_error(std::string(look.name) + ": " + problem);
  // Reached only once the spawner has passed its check, which has to come after the pool is filled
  // and the settings are made.
  bottle.droplet = &spawner;
  return bottle;
}

PrankCoffeeVictim& BuildVictim(eng::Transform& parent, int i, eng::GameObject& phone,
                               std::vector<eng::Ref<eng::ParticleSystem>>& fires) {
  // i picks the look and names the object, so it must be below VICTIM_COUNT. The phone is one
  // object shared by all victims, while each fire effect is the victim's own and is appended to
  // `fires`.
  Character ch = CharacterBuilder(VICTIMS[i]).Build("Victim" + std::to_string(i), &parent);
  ch.root->transform().SetLocalPosition(Vec3(0.0f, 0.0f, -0.55f));
  auto& v = ch.root->AddComponent<PrankCoffeeVictim>();
  v.RightHand = ch.armR.end;
  v.Phone = &phone;
  // The head's skin takes the face colour, and with it the skin of the face, nose and ears.
  eng::Transform& head = *ch.head;
  // Only direct children of the head are looked at, and they are told apart by name, so these
  // strings must match the names CharacterBuilder gives its parts. Children without a mesh
  // renderer, such as joints, are passed over.
  for (size_t k = 0; k < head.childCount(); ++k) {
    eng::GameObject& part = head.GetChild(k)->gameObject();
    auto* mr = part.GetComponent<eng::MeshRenderer>();
    if (!mr) continue;
    if (part.name == "HeadMesh")
      v.TargetHead = mr;
    else if (part.name == "NoseMesh" || part.name == "EarMesh" || part.name == "Face")
      v.skinParts.emplace_back(mr);
  }
  v.FaceMaterialIndex = 0;
  // As a child of the head the fire follows its movements; the offset, in head radii, puts it at
  // the front of the face.
  eng::GameObject& fireGo = eng::GameObject::Create("Fire", &head);
  const float r = CharacterSizes::HEAD_RADIUS;
  fireGo.transform().SetLocalPosition(Vec3(0.0f, 0.55f * r, 0.95f * r));
  auto& fire = eng::AddParticlePreset(fireGo, eng::ParticlePreset::Sparks, false);
  fire.looping = false;
  fire.duration = 1.5f;
  // With the preset's bursts cleared, the steady rate is the sole source: 90 a second for 1.5 s is
  // about 135 sparks for one play, after which it stops because looping is off.
  fire.rateOverTime = 90.0f;
  fire.bursts.clear();
  fire.gravityModifier = -0.3f;  // flames rise a little
  fire.emitterShape = eng::EmitterShape::Cone;
  fire.radius = 0.03f;
  fire.angle = 16.0f;
  fire.startSize = eng::MinMax(0.08f, 0.16f);
  fire.startSpeed = eng::MinMax(0.9f, 1.5f);
  fire.startLifetime = eng::MinMax(0.35f, 0.6f);
  fire.SetStartPalette({Palette::CLOTH_ORANGE, Palette::CLOTH_YELLOW, Palette::CLOTH_RED});
  fires.emplace_back(&fire);
  return v;
}

// Starts in the pose of the intro's first key, so the picture does not jump when that timeline
// takes over.
eng::Camera& BuildCamera(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("PrankCoffeeCamera", &root);
  go.transform().SetPosition(INTRO_CAM_POS);
  go.transform().SetRotation(Looking(INTRO_CAM_POS, CAM_LOOK));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 42.0f;
  cam.nearClipPlane = 0.05f;
  cam.farClipPlane = 30.0f;
  cam.backgroundColor = Palette::WALL_MINT;
  go.AddComponent<CameraFitWidth>().fieldOfView = cam.fieldOfView;
  auto& metaballs = go.AddComponent<eng::MetaballRenderer>();
  // The plane on which the fluid is drawn lies at 95% of the distance from the play position to
  // the cup: about 2.55 * 0.95 = 2.42, a little in front of the mug. CAM_POS is used, not the
  // intro position, because pouring starts after the intro has ended.
  metaballs.planeDistance = glm::length(CAM_POS - CUP_AT) * 0.95f;
  return cam;
}

// Each sequence gets an object of its own under the root and runs once, without looping.
eng::Timeline& NewTimeline(eng::Transform& root, const char* name) {
  auto& tl = eng::GameObject::Create(name, &root).AddComponent<eng::Timeline>();
  tl.wrapMode = eng::TimelineWrap::None;
  return tl;
}
}  // namespace

eng::GameObject& BuildPrankCoffeeTemplate() {
  eng::GameObject& root = eng::GameObject::Create("PrankCoffeeStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<PrankCoffeeGameManager>();
  // Must come before BuildCup, which makes the coffee's material from this colour.
  game.coffeeBaseColor = Palette::COFFEE;
  eng::Camera& cam = BuildCamera(r);
  BuildKitchen(r);

  eng::GameObject& phone = Props::Phone(&r);
  phone.transform().SetLocalPosition(Vec3(-0.28f, TABLE_TOP, 0.1f));
  phone.transform().SetLocalEulerAngles(Vec3(0, 20, 0));
  game.coffeeCup = &BuildCup(r, game);

  // Collected while the victims are built and then handed to every bottle, so the victim loop has
  // to finish before the bottle loop starts.
  std::vector<eng::Ref<eng::ParticleSystem>> fires;
  eng::GameObject& cast = eng::GameObject::Create("Victims", &r);
  for (int i = 0; i < VICTIM_COUNT; ++i) {
    PrankCoffeeVictim& v = BuildVictim(cast.transform(), i, phone, fires);
    // All victims leave here inactive, so a stage starts with nobody at the table until one is
    // switched on.
    v.gameObject().SetActive(false);
    game.victims.emplace_back(&v);
  }
  auto& cues = cast.AddComponent<PrankCoffeeCast>();
  cues.game = &game;

  // The bottles come in from the side along the anchor's z (world -x to +x) and tip over the
  // cup in the screen's plane; the anchor is placed so the pour lands in the cup's mouth.
  eng::GameObject& anchor = eng::GameObject::Create("BottleAnchor", &r);
  // A quarter turn about y takes local z to world x, so a bottle that moves along the anchor's z
  // crosses the screen.
  const Quat anchorRot = eng::Quat(glm::radians(Vec3(0.0f, 90.0f, 0.0f)));
  const Quat pourRot = eng::Quat(glm::radians(PrankCoffeeGameManager::POUR_EULER));
  // The neck's end at the pour, relative to the anchor. The fixed vector stands for the bottle's
  // local position at that moment, so it must agree with the position the bottle is moved to for
  // pouring, just as the rotation is read from POUR_EULER.
  const Vec3 neckAtPour =
      anchorRot * (Vec3(0.0f, 0.63f, -0.48f) + pourRot * (NECK_REACH * NECK_DIR));
  anchor.transform().SetLocalRotation(anchorRot);
  // Solves for the anchor that puts the neck's end 0.14 above the rim, centred on the cup: at
  // (0.08, 0.75 + 0.11 + 0.14, 0.05), which is a height of 1.0.
  anchor.transform().SetLocalPosition(CUP_AT + Vec3(0.0f, CUP_H + 0.14f, 0.0f) - neckAtPour);
  eng::GameObject& drops = eng::GameObject::Create("Drops", &r);
  for (int i = 0; i < static_cast<int>(std::size(BOTTLES)); ++i)
    game.prankBottles.emplace_back(&BuildBottle(anchor.transform(), i, drops.transform(), fires));

  game.gameUI = &DefaultSelectMenuGameUI::Create(root);

  eng::Timeline& intro = NewTimeline(r, "IntroSequence");
  auto clip = std::make_shared<eng::AnimationClip>("IntroCamera", INTRO_SECONDS);
  // The empty path addresses the object the clip is bound to, here the camera itself.
  clip->Position("").Add(0.0f, INTRO_CAM_POS).Add(INTRO_SECONDS, CAM_POS, eng::KeyEase::Smooth);
  clip->Rotation("")
      .Add(0.0f, Looking(INTRO_CAM_POS, CAM_LOOK))
      .Add(INTRO_SECONDS, Looking(CAM_POS, CAM_LOOK), eng::KeyEase::Smooth);
  intro.AddClip(cam.gameObject(), clip, 0.0f);
  // Sent at the moment the camera arrives, so the mixing starts from the final view. Signal names
  // are plain strings: a misspelt one still compiles.
  intro.AddSignal(INTRO_SECONDS, root, "GoToMixCoffee");
  intro.playOnAwake = true;
  game.introTimeline = &intro;

  // Both results close in on the victim's face.
  auto closeUp = std::make_shared<eng::AnimationClip>("CloseUp", CLOSE_UP_SECONDS);
  // One clip serves both sequences. It ends at 1.0 s, before the first reaction at 1.3 s, so the
  // face is already in view when the victim reacts.
  closeUp->Position("")
      .Add(0.0f, CAM_POS)
      .Add(CLOSE_UP_SECONDS, FACE_CAM_POS, eng::KeyEase::Smooth);
  closeUp->Rotation("")
      .Add(0.0f, Looking(CAM_POS, CAM_LOOK))
      .Add(CLOSE_UP_SECONDS, Looking(FACE_CAM_POS, FACE_LOOK), eng::KeyEase::Smooth);

  // The times set the order of the story: the phone leaves before the hand takes the cup, and the
  // result comes last. Signals to `root` are for the game manager, those to `cast` for
  // PrankCoffeeCast, so each name must go to the object that handles it.
  eng::Timeline& prank = NewTimeline(r, "PrankSequence");
  prank.AddClip(cam.gameObject(), closeUp, 0.0f);
  prank.AddSignal(0.2f, root, "HidePhone");
  prank.AddSignal(0.4f, root, "GrabCoffeeCup");
  prank.AddSignal(1.3f, root, "AnimYellingOpenMouth");
  prank.AddSignal(1.35f, cast, "VictimShock");
  prank.AddSignal(2.6f, cast, "VictimAngry");
  prank.AddSignal(3.0f, root, "GotoResultWin");
  game.prankTimeline = &prank;

  // Shares its first 0.4 s with the prank sequence, then has a single laugh in place of shock and
  // anger, so the result comes at 2.4 s instead of 3.0 s.
  eng::Timeline& lose = NewTimeline(r, "LoseSequence");
  lose.AddClip(cam.gameObject(), closeUp, 0.0f);
  lose.AddSignal(0.2f, root, "HidePhone");
  lose.AddSignal(0.4f, root, "GrabCoffeeCup");
  lose.AddSignal(1.3f, cast, "VictimLaugh");
  lose.AddSignal(2.4f, root, "GotoResultLose");
  game.loseTimeline = &lose;
  return root;
}

}  // namespace mischief::prankcoffee
