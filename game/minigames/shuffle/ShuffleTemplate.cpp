/*
 * Assembles the whole shuffle stage in code, with no scene asset: the room and table, the boxes,
 * the insects, both sides' characters, the camera views and the interface. Helper functions each
 * build one piece under the given parent and return the component or object that the manager
 * needs. The final function calls them and stores the results in the manager's fields, which is
 * how the running game finds its pieces. Several lists are read by index, so the order in which
 * they are filled is part of the contract.
 */
#include "game/minigames/shuffle/ShuffleTemplate.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tweens.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/shuffle/BugGameManager.h"
#include "game/minigames/shuffle/ShuffleAnimations.h"
#include "game/minigames/shuffle/ShuffleInsects.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::shuffle {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// With a table of 0.75 and a box of 0.22 this gives 0.86, which puts the underside of the box
// exactly on the table top.
constexpr float BOX_Y = TABLE_HEIGHT + BOX_SIZE * 0.5f;  // a box's root is its middle
constexpr Vec3 INSECT_AT{0.0f, TABLE_HEIGHT, -0.38f};    // in line with the middle box
constexpr Vec3 VICTIM_AT{0.0f, 0.0f, 0.72f};
constexpr Vec3 PRANKSTER_AT{1.05f, 0.0f, -0.55f};
constexpr float PRANKSTER_YAW = -130.0f;
constexpr Vec3 CENTRE{0.0f, BOX_Y, 0.3f};  // where the tapped box is brought, before the victim

const Color BOX_RED{0.93f, 0.24f, 0.22f, 1.0f};
const Color BOX_LID{1.00f, 0.82f, 0.25f, 1.0f};

// Places box i along x around the middle one: with a spacing of 0.4, boxes 0, 1 and 2 stand at
// -0.4, 0 and 0.4.
eng::GameObject& Box(eng::Transform& parent, int i, int layer) {
  eng::GameObject& go = eng::GameObject::Create("Box" + std::to_string(i), &parent);
  go.layer = layer;
  eng::Transform& t = go.transform();
  // This sets the position in world space, unlike the local positions given to the characters; the
  // two agree as long as the stage root stands at the origin.
  t.SetPosition(Vec3(BOX_SPACING * static_cast<float>(i - 1), BOX_Y, BOX_Z));
  const float s = BOX_SIZE;
  // The body reaches from -0.5 s to 0.36 s around the root and the lid from 0.34 s to 0.5 s, so
  // they overlap slightly and leave no gap. The band is a little wider than the body, 0.94 against
  // 0.92, so that it shows on the outside.
  AddPart(t, "Body", Shapes::RoundedBox(Vec3(s * 0.92f, s * 0.86f, s * 0.92f), 0.02f), BOX_RED,
          {Vec3(0, -s * 0.07f, 0)});
  AddPart(t, "Band", Shapes::Box(Vec3(s * 0.94f, s * 0.16f, s * 0.94f)), Palette::CLOTH_WHITE,
          {Vec3(0, -s * 0.08f, 0)});
  AddPart(t, "Lid", Shapes::RoundedBox(Vec3(s, s * 0.16f, s), 0.02f), BOX_LID,
          {Vec3(0, s * 0.42f, 0)});
  AddPart(t, "Knob", Shapes::Sphere(s * 0.09f), Palette::Shade(BOX_LID, 0.8f),
          {Vec3(0, s * 0.52f, 0)});
  // The collider sits on the root, the object that carries the layer, and not on the parts. It is
  // slightly taller than the box, 1.05 s, to take in some of the knob.
  go.AddComponent<eng::BoxCollider>().SetSize(Vec3(s, s * 1.05f, s));
  return go;
}

// Index 2 falls to the default branch, so a further variant would repeat this last look until it
// gets a case of its own.
CharacterLook VictimLook(int i) {
  CharacterLook l;
  switch (i) {
    case 0:
      l.hairStyle = HairStyle::Ponytail;
      l.hair = Palette::HAIR_AUBURN;
      l.skin = Palette::SKIN_LIGHT;
      l.shirt = Palette::CLOTH_TEAL;
      l.pants = Palette::CLOTH_DENIM;
      break;
    case 1:
      l.build = BodyBuild::Round;
      l.hairStyle = HairStyle::Short;
      l.hair = Palette::HAIR_BLACK;
      l.skin = Palette::SKIN_BROWN;
      l.shirt = Palette::CLOTH_ORANGE;
      l.pants = Palette::CLOTH_CHARCOAL;
      l.longSleeves = true;
      break;
    default:
      l.build = BodyBuild::Slim;
      l.hairStyle = HairStyle::Bob;
      l.hair = Palette::HAIR_BLONDE;
      l.skin = Palette::SKIN_PALE;
      l.shirt = Palette::CLOTH_PURPLE;
      l.pants = Palette::CLOTH_KHAKI;
      l.skirt = true;
      break;
  }
  return l;
}

// The variants all stand on the same spot, so no more than one of them may be shown at a time. The
// character is built first because the phone and the face spot hang on its joints.
ShuffleTarget& Victim(eng::Transform& parent, int i) {
  Character c = CharacterBuilder(VictimLook(i))
                    .Controller(VictimController())
                    .Build("Victim" + std::to_string(i), &parent);
  eng::GameObject& root = *c.root;
  root.transform().SetLocalPosition(VICTIM_AT);
  auto& target = root.AddComponent<ShuffleTarget>();
  target._Animator = c.animator;
  // The phone in the right hand, its screen toward the face.
  eng::GameObject& phone = Props::Phone(c.armR.end.Get());
  phone.transform().SetLocalPosition(Vec3(0.0f, -0.05f, 0.03f));
  phone.transform().SetLocalEulerAngles(Vec3(-70.0f, 0.0f, 0.0f));
  target._Phone = &phone;
  // Where the insect ends: on the nose.
  eng::GameObject& face = eng::GameObject::Create("BugFace", c.head.Get());
  face.transform().SetLocalPosition(
      Vec3(0.0f, CharacterSizes::HEAD_RADIUS * 0.9f, CharacterSizes::HEAD_RADIUS * 1.0f));
  target._BugFace = &face.transform();
  return target;
}

eng::Animator& Prankster(eng::Transform& parent) {
  CharacterLook l;
  l.age = AgeGroup::Child;
  l.hairStyle = HairStyle::Spiky;
  l.hair = Palette::HAIR_BROWN;
  l.shirt = Palette::CLOTH_GREEN;
  l.pants = Palette::CLOTH_DENIM;
  l.shorts = true;
  Character c = CharacterBuilder(l).Controller(PranksterController()).Build("Prankster", &parent);
  c.root->transform().SetLocalPosition(PRANKSTER_AT);
  c.root->transform().SetLocalEulerAngles(Vec3(0.0f, PRANKSTER_YAW, 0.0f));
  return *c.animator;
}

CameraControl& Rig(eng::Transform& parent) {
  eng::GameObject& go = eng::GameObject::Create("ShuffleCamera", &parent);
  // The opening view is kept apart from the numbered set below, so the camera starts further back,
  // at z -3, before it moves to one of them.
  const auto start = CameraControl::ViewAt(Vec3(0.3f, 1.9f, -3.0f), Vec3(0.2f, 1.0f, 0.3f), 1);
  go.transform().SetPositionAndRotation(start.Pos, eng::Euler(start.Rot));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  go.AddComponent<CameraFitWidth>().fieldOfView = 60.0f;
  cam.farClipPlane = 60.0f;
  cam.backgroundColor = Palette::WALL_PEACH;
  auto& rig = go.AddComponent<CameraControl>();
  // The views are chosen by their place in this list; inserting or reordering one changes what the
  // existing numbers show.
  rig.cameraSet = {
      // 0: the insect's hop and the swaps, close over the boxes.
      CameraControl::ViewAt(Vec3(0.0f, 1.55f, -1.95f), Vec3(0.0f, 0.8f, 0.05f), 2.5f),
      // 1: the boxes from higher up, for the tap, with the victim behind them.
      CameraControl::ViewAt(Vec3(0.0f, 1.95f, -1.9f), Vec3(0.0f, 0.82f, 0.2f), 2.5f),
      // 2: the box going to the victim.
      CameraControl::ViewAt(Vec3(0.15f, 1.6f, -1.55f), Vec3(0.0f, 1.1f, 0.55f), 2.0f),
      // 3: the victim's face.
      CameraControl::ViewAt(Vec3(0.2f, 1.55f, -0.55f), Vec3(0.0f, 1.4f, 0.7f), 2.0f),
  };
  return rig;
}

eng::GameObject& TapHint(eng::GameObject& root) {
  eng::GameObject& canvas = UiKit::CreateCanvas("ShuffleTutorial", 8);
  // Hanging the canvas under the stage root makes it part of the template, so it is copied along
  // with the stage.
  canvas.transform().SetParent(&root.transform(), false);
  eng::Text& text =
      UiKit::CreateText("TapHint", canvas, "Where is the bug? Tap its box!", 72.0f, UiKit::GOLD);
  // Low on the screen, where the menu was, clear of the boxes and the victim's face.
  UiKit::Place(text.gameObject(), Vec2(0.5f, 0.0f), Vec2(0.0f, 330.0f), Vec2(840.0f, 200.0f));
  // Endless back-and-forth: 0.5 s up to 1.08 and 0.5 s down again, one pulse a second.
  eng::Tweens::Scale(text.transform(), 1.08f, 0.5f).SetLoops(-1, eng::LoopType::Yoyo);
  return canvas;
}
}  // namespace

eng::GameObject& BuildShuffleTemplate() {
  eng::GameObject& root = eng::GameObject::Create("ShuffleStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<BugGameManager>();

  // The room, open toward the camera.
  eng::GameObject& room = Props::Room(&r, 6.0f, 5.0f, 3.0f, Palette::WALL_MINT);
  // The half turn brings the room's open side round to the camera, which looks along +z.
  room.transform().SetLocalEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
  room.transform().SetLocalPosition(Vec3(0.0f, 0.0f, 1.2f));
  Props::Table(&r, 1.5f, 0.9f, TABLE_HEIGHT, Palette::WOOD_LIGHT);

  eng::GameObject& boxesGo = eng::GameObject::Create("Boxes", &r);
  auto& boxes = boxesGo.AddComponent<BoxesManager>();
  // Claimed once ahead of the loop so that the three boxes share one layer.
  const int layer = eng::Layers::Claim("Box");
  // The slot must match the box's number, since the stage data names boxes by index and the
  // insect's box is the one in slot 1.
  for (int i = 0; i < BOX_COUNT; ++i) boxes.boxes[static_cast<size_t>(i)] = &Box(r, i, layer);
  boxes.centerPosition = CENTRE;
  game.boxManager = &boxes;

  eng::GameObject& insects = eng::GameObject::Create("Insects", &r);
  insects.transform().SetLocalPosition(INSECT_AT);
  game.throwItems = BuildInsects(insects.transform());

  game.playerAnim = &Prankster(r);
  // The count is the same constant that bounds TargetIndex in the stage data, so every index that
  // passes that check has a victim here.
  for (int i = 0; i < VICTIM_VARIANTS; ++i) game.targets.emplace_back(&Victim(r, i));
  game.gameCamera = &Rig(r);
  game.gameUI = &DefaultSelectMenuGameUI::Create(root);
  game.tutorialCanvas = &TapHint(root);
  return root;
}

}  // namespace mischief::shuffle
