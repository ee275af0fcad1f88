/*
 * Builds the whole graffiti stage in code as one object tree and wires its parts into the
 * CarGraffitiManager on the root. That manager is added first, because the sprayer and UI helpers
 * write their references straight into it, while the owner helper returns a target for its list.
 * Parts are left in their starting state: the arm's IK has no weight, the bar and the stop hint
 * are hidden, and the camera stands at its first position. The manager and the camera mover get
 * the references and positions they need to change this later.
 */
#include "game/minigames/graffiti/GraffitiTemplate.h"

#include <string>

#include "engine/anim/TwoBoneIK.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/text/Font.h"
#include "engine/text/TextImage.h"
#include "game/content/CarProp.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/graffiti/CarGraffitiManager.h"
#include "game/minigames/graffiti/GraffitiAnimations.h"

namespace mischief::graffiti {
namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// The car stands at the origin, so z -2.5 puts the owner on the camera's side of it, 2.45 along x
// from its middle.
const Vec3 OWNER_AT{2.45f, 0.0f, -2.5f};
// The turn runs from +z toward +x, so 60 degrees faces about (0.87, 0, 0.5).
constexpr float OWNER_YAW = 60.0f;  // facing away, down the street
// Three camera positions that close in on the car: 14, 11.8, then 7.8 back along z, while the
// height drops from 3.6 to 2.0 and the pitch eases from 12 to 7 degrees. Only the first is applied
// here; GameCamera receives the other two.
const Vec3 CAMERA_START{1.5f, 3.6f, -14.0f};
const Vec3 CAMERA_START_EULER{12.0f, -4.0f, 0.0f};
const Vec3 CAMERA_GAME{0.7f, 2.9f, -11.8f};
const Vec3 CAMERA_GAME_EULER{10.0f, -2.0f, 0.0f};
const Vec3 CAMERA_CLEAR{0.2f, 2.0f, -7.8f};
const Vec3 CAMERA_CLEAR_EULER{7.0f, 0.0f, 0.0f};

// Maps a variant index to fixed looks, so the same index gives the same person each time. An index
// past 2 would fall through the chains to a mixture, with the ponytail and purple shirt of variant
// 2 but the black hair and brown skin of variant 0, so a new variant needs its own case in them.
CharacterLook OwnerLook(int i) {
  CharacterLook l;
  l.build = i == 1 ? BodyBuild::Round : BodyBuild::Average;
  l.hairStyle = i == 0 ? HairStyle::Short : i == 1 ? HairStyle::Bald : HairStyle::Ponytail;
  l.hair = i == 2 ? Palette::HAIR_AUBURN : Palette::HAIR_BLACK;
  l.skin = i == 1 ? Palette::SKIN_TAN : i == 2 ? Palette::SKIN_PALE : Palette::SKIN_BROWN;
  l.shirt = i == 0 ? Palette::CLOTH_GREEN : i == 1 ? Palette::CLOTH_WHITE : Palette::CLOTH_PURPLE;
  l.pants = Palette::CLOTH_CHARCOAL;
  l.shoes = Palette::SHOE_BLACK;
  return l;
}

std::shared_ptr<eng::Texture> Exclamation() {
  auto t = eng::Texture::Create(128, 128, Color(0, 0, 0, 0));
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      // 63.5 is the middle of pixels 0 to 127, which keeps the disc symmetric. With radius 60 the
      // middle rows are filled from x 4 to 123, leaving a thin transparent rim.
      const float dx = x - 63.5f, dy = y - 63.5f;
      if (dx * dx + dy * dy < 60 * 60) t->SetPixel(x, y, Palette::UI_NEGATIVE);
    }
  eng::TextStyle style;
  style.size = 110.0f;
  style.color = Color(1.0f);
  style.hAlign = eng::HAlign::Center;
  style.vAlign = eng::VAlign::Middle;
  eng::DrawTextInto(*t, *eng::Font::DefaultBold(), "!", style, eng::Vec4(0, 4, 128, 128));
  return t;
}

// The owner's field of view: a flat red fan on the street, pointing where the owner looks.
eng::GameObject& Field(eng::Transform& parent) {
  // The outline starts at the apex, which is the owner's own position, and the arc points follow
  // in order of angle.
  std::vector<Vec2> fan{{0, 0}};
  const float half = glm::radians(24.0f), reach = 7.5f;
  // Thirteen points, 4 degrees apart, run from -24 to 24 degrees. The first lies at about (-3.05,
  // 6.85), the seventh straight ahead at (0, 7.5) and the last at (3.05, 6.85).
  for (int i = 0; i <= 12; ++i) {
    const float a = -half + 2 * half * i / 12.0f;
    fan.push_back({reach * std::sin(a), reach * std::cos(a)});
  }
  eng::GameObject& go = eng::GameObject::Create("DangerField", &parent);
  auto mat = ContentMaterials::Transparent(Color(1.0f, 0.2f, 0.15f, 0.28f));
  auto mesh = eng::Primitives::Extrude(fan, 0.01f);
  // The fan is drawn in the xy plane; the 90 degree turn about x lays it flat and swings its +y
  // axis to the parent's +z.
  AddPart(go.transform(), "Fan", mesh, mat, {Vec3(0, 0.02f, 0), Vec3(90, 0, 0)});
  return go;
}

// Makes one guard: a slot that holds the position and, under it, the person who turns. The yaw
// goes on the person and not on the slot, so the two children below behave differently.
CarGraffitiTarget& Owner(eng::Transform& r, int i) {
  eng::GameObject& slot = eng::GameObject::Create("Owner" + std::to_string(i), &r);
  slot.transform().SetLocalPosition(OWNER_AT);
  Character c = CharacterBuilder(OwnerLook(i))
                    .Controller(OwnerController())
                    .Build("Person", &slot.transform());
  c.root->transform().SetLocalEulerAngles(Vec3(0, OWNER_YAW, 0));
  auto& owner = slot.AddComponent<CarGraffitiTarget>();
  owner.body = eng::Ref<eng::Transform>(&c.root->transform());
  owner.anim = c.animator;
  // Hung on the person, so the field sweeps round with the body.
  eng::GameObject& field = Field(c.root->transform());
  owner.dangerField = eng::Ref<eng::GameObject>(&field);
  // Hung on the slot, so the mark stays over the owner's place however the body turns.
  eng::GameObject& mark = eng::GameObject::Create("Exclamation", &slot.transform());
  mark.transform().SetLocalPosition(Vec3(0, 2.35f, 0));
  auto& sprite = mark.AddComponent<eng::SpriteRenderer>();
  sprite.texture = Exclamation();
  sprite.size = Vec2(0.7f, 0.7f);
  sprite.sortingOrder = 5;
  owner.exclamation = eng::Ref<eng::GameObject>(&mark);
  return owner;
}

// Creates the child who sprays and stores the transform, animator, hand target, IK control and can
// marker in the manager.
void BuildSprayer(eng::Transform& r, CarGraffitiManager& game) {
  CharacterLook look;
  look.age = AgeGroup::Child;
  look.hairStyle = HairStyle::Spiky;
  look.hair = Palette::HAIR_BLONDE;
  look.shirt = Palette::CLOTH_ORANGE;
  look.pants = Palette::CLOTH_DENIM;
  Character c = CharacterBuilder(look).Controller(SprayerController()).Build("Sprayer", &r);
  game.playerTrans = eng::Ref<eng::Transform>(&c.root->transform());
  game.playerAnim = c.animator;
  // The right hand reaches for a target the manager scribbles over the piece.
  eng::GameObject& reach = eng::GameObject::Create("HandTarget", &r);
  // The target sits under the stage root, not under the sprayer, so the body's own motion does not
  // drag it along. IKControl gets the same reference, so moving this one transform moves the point
  // the hand aims at.
  game.drawIKTrans = eng::Ref<eng::Transform>(&reach.transform());
  auto& ik = c.root->AddComponent<IKControl>();
  ik.rightHandObj = game.drawIKTrans;
  auto& arm = c.root->AddComponent<eng::TwoBoneIKConstraint>();
  arm.upper = c.armR.upper;
  arm.lower = c.armR.lower;
  arm.end = c.armR.end;
  // At zero weight the constraint leaves the arm to its animation; it has to be raised before the
  // hand follows the target.
  arm.weight = 0.0f;
  game.playerDrawIK = eng::Ref<IKControl>(&ik);
  // The can, in the right hand; its cap shows the paint.
  if (eng::Transform* hand = c.armR.end.Get()) {
    // Without a right hand no can is built, and the manager's marker stays empty.
    eng::GameObject& can = eng::GameObject::Create("SprayCan", hand);
    can.transform().SetLocalPosition(Vec3(0, -0.05f, 0.04f));
    AddPart(can.transform(), "Tin", Shapes::Cylinder(0.05f, 0.22f), Palette::METAL,
            {Vec3(0, 0, 0), Vec3(90, 0, 0)});
    // The cap has a material of its own and is the only part listed in the marker, so SetRainBow
    // recolours the cap and leaves the tin metal.
    auto paint = eng::Material::Create(eng::Shaders::LIT);
    paint->SetColor(Color(1.0f, 0.35f, 0.7f, 1.0f));
    auto& cap = AddPart(can.transform(), "Cap", Shapes::Sphere(0.055f), paint, {Vec3(0, 0, 0.13f)});
    auto& marker = can.AddComponent<GraffitiMarker>();
    marker.colorPartList.emplace_back(&cap);
    game.marker = eng::Ref<GraffitiMarker>(&marker);
  }
}

// Creates the canvas with the progress bar, the two hints and the rainbow button, and stores each
// in the manager.
void BuildUi(eng::Transform& r, CarGraffitiManager& game) {
  eng::GameObject& canvas = UiKit::CreateCanvas("GraffitiCanvas", 6);
  canvas.transform().SetParent(&r, false);
  eng::Image& track =
      UiKit::CreatePanel("GraffitiBar", canvas, Color(0.1f, 0.1f, 0.15f, 0.7f), 24.0f);
  UiKit::Place(track.gameObject(), Vec2(0.5f, 1.0f), Vec2(0, -330), Vec2(760, 56),
               Vec2(0.5f, 1.0f));
  auto& bar = track.gameObject().AddComponent<ProgressBar>();
  eng::Image& fill =
      UiKit::CreatePanel("_progress", track.gameObject(), Color(1.0f, 0.4f, 0.75f, 1.0f), 24.0f);
  fill.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  // The fill is stretched over the whole track and shows progress through fillAmount, so 0 is
  // empty and 0.5 covers half the width without any resizing.
  fill.type = eng::Image::Type::Filled;
  fill.fillMethod = eng::Image::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  bar._progress = &fill;
  track.gameObject().SetActive(false);
  game.bar = eng::Ref<ProgressBar>(&bar);

  eng::GameObject& tutorial = eng::CreateUiObject("tutorialCanvas", canvas);
  tutorial.GetComponent<eng::RectTransform>()->Stretch();
  // Both hints take the same place at the bottom centre, so they would overlap if shown together;
  // that is why the stop hint starts inactive.
  auto hint = [&](const char* name, const char* text, Color colour) -> eng::GameObject& {
    eng::Image& panel = UiKit::CreatePanel(name, tutorial, UiKit::PANEL_DARK, 40.0f);
    panel.raycastTarget = false;
    UiKit::Place(panel.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, 430), Vec2(680, 150),
                 Vec2(0.5f, 0.0f));
    eng::Text& t =
        UiKit::CreateText(std::string(name) + "Text", panel.gameObject(), text, 76.0f, colour);
    t.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    return panel.gameObject();
  };
  game.tutorialPush =
      eng::Ref<eng::GameObject>(&hint("tutorialPush", "Hold to spray!", UiKit::GOLD));
  game.tutorialStop =
      eng::Ref<eng::GameObject>(&hint("tutorialStop", "STOP!", Palette::UI_NEGATIVE));
  game.tutorialStop->SetActive(false);
  game.tutorialCanvas = eng::Ref<eng::GameObject>(&tutorial);

  ButtonElement& b = ButtonElement::BuildDefault("RewardButton", &canvas);
  UiKit::Place(b.gameObject(), Vec2(1.0f, 0.0f), Vec2(-150, 640), Vec2(190, 190));
  // The stripes need the button's thumbnail as parent; without one the button keeps just its
  // label.
  if (b.thumnail)
    for (int i = 0; i < 5; ++i) {
      const Color band[5] = {{1, 0.25f, 0.25f, 1},
                             {1, 0.6f, 0.1f, 1},
                             {1, 0.9f, 0.2f, 1},
                             {0.3f, 0.85f, 0.4f, 1},
                             {0.3f, 0.6f, 1, 1}};
      eng::Image& stripe = UiKit::CreatePanel("Band", b.thumnail->gameObject(), band[i], 8.0f);
      stripe.raycastTarget = false;
      // The centres step down by 24, from 48 through 0 to -48. At 20 high, the bands leave gaps of
      // 4.
      UiKit::Place(stripe.gameObject(), Vec2(0.5f), Vec2(0, 48.0f - 24.0f * i), Vec2(130, 20));
    }
  eng::Text& label = UiKit::CreateText("RewardLabel", b.gameObject(), "Rainbow!", 36.0f);
  label.raycastTarget = false;
  UiKit::Place(label.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, -32), Vec2(260, 56));
  game.rewardButton = eng::Ref<ButtonElement>(&b);
}
}  // namespace

eng::GameObject& BuildGraffitiTemplate() {
  eng::GameObject& root = eng::GameObject::Create("GraffitiStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<CarGraffitiManager>();

  AddPart(r, "Street", Shapes::Box(Vec3(40.0f, 0.2f, 30.0f)), Color(0.55f, 0.57f, 0.62f, 1.0f),
          {Vec3(0, -0.1f, 6.0f)});
  AddPart(r, "Pavement", Shapes::Box(Vec3(40.0f, 0.25f, 4.0f)), Color(0.78f, 0.76f, 0.72f, 1.0f),
          {Vec3(0, 0.0f, -3.5f)});
  AddPart(r, "Wall", Shapes::Box(Vec3(40.0f, 8.0f, 0.4f)), Palette::WALL_PEACH,
          {Vec3(0, 4.0f, 9.0f)});
  // Four trees at x -9, -3, 3 and 9, between the car and the wall at z 9.
  for (int i = 0; i < 4; ++i) {
    eng::GameObject& tree = Props::Tree(&r, 3.2f);
    tree.transform().SetLocalPosition(Vec3(-9.0f + 6.0f * i, 0, 6.5f));
  }
  eng::GameObject& car = CarProp::Build(&r, Palette::CLOTH_BLUE);
  car.transform().SetLocalPosition(Vec3(0.0f, 0.0f, 0.0f));
  // Owners are added in index order, so targets[i] is the person from OwnerLook(i).
  for (int i = 0; i < OWNER_VARIANTS; ++i) game.targets.emplace_back(&Owner(r, i));
  BuildSprayer(r, game);

  // These two materials are only stored here, one for the graffiti and one for the can's paint;
  // nothing built above wears them yet.
  auto rainbow = eng::Material::Create(eng::Shaders::UNLIT);
  rainbow->renderQueue = eng::RenderQueue::TRANSPARENT;
  // Both faces are drawn, so a flat piece shows whichever way its surface is wound.
  rainbow->doubleSided = true;
  game.rainbowGrafitiMaterial = rainbow;
  auto shiny = eng::Material::Create(eng::Shaders::UNLIT);
  shiny->SetColor(Color(0.9f, 0.4f, 1.0f, 1.0f));
  game.rainbowMarkerMaterial = shiny;

  eng::GameObject& camGo = eng::GameObject::Create("MainCamera", &r);
  camGo.transform().SetPosition(CAMERA_START);
  camGo.transform().SetEulerAngles(CAMERA_START_EULER);
  auto& cam = camGo.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 55.0f;
  cam.farClipPlane = 80.0f;
  cam.backgroundColor = Palette::SKY;
  // The mover takes its game and clear positions as plain values, so a change to the constants
  // above is enough to reframe both.
  auto& mover = camGo.AddComponent<GameCamera>();
  mover.GamePos = CAMERA_GAME;
  mover.GameRot = CAMERA_GAME_EULER;
  mover.GameMoveSpeed = 3.0f;
  mover.ClearPos = CAMERA_CLEAR;
  mover.ClearRot = CAMERA_CLEAR_EULER;
  mover.ClearMoveSpeed = 2.0f;
  mover.trans = eng::Ref<eng::Transform>(&camGo.transform());
  game.mainCamera = eng::Ref<GameCamera>(&mover);

  BuildUi(r, game);
  return root;
}

}  // namespace mischief::graffiti
