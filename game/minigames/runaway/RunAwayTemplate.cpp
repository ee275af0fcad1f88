/*
 * Builds the fixed part of the run: scenery, hero, chasers, camera and text panels, with an empty
 * Course node as the parent for a course's obstacles. The manager is created first and collects
 * references to the rest as they are built. Player and manager point at each other, each chaser
 * points at the player, and the camera follows the hero's transform. The player must therefore
 * exist before the chasers, which also read its targetDistance, and before the camera.
 */
#include "game/minigames/runaway/RunAwayTemplate.h"

#include <array>
#include <string>

#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/runaway/RunGameManager.h"
#include "game/toolkit/CameraRig.h"

namespace mischief::runaway {
namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr float PATH_LENGTH = 140.0f;

void BuildPath(eng::Transform& r) {
  // Shifts the 140 units so that they run from z -10 to 130, leaving ground behind the start at z
  // 0.
  const float mid = PATH_LENGTH * 0.5f - 10.0f;
  AddPart(r, "Path", Shapes::Box(Vec3(2 * WIDTH_RANGE + 1.2f, 0.2f, PATH_LENGTH)),
          Color(0.78f, 0.56f, 0.40f, 1.0f), {Vec3(0, -0.1f, mid)});
  // Each lawn reaches in to x 1.5, under the path's edge at 2.1. Its top lies 0.02 below the
  // path's, so the two surfaces do not flicker where they overlap.
  for (float x : {-14.0f, 14.0f})
    AddPart(r, "Lawn", Shapes::Box(Vec3(25.0f, 0.2f, PATH_LENGTH)), Palette::GRASS,
            {Vec3(x, -0.12f, mid)});
  // The hedges' inner faces are at 2.15, just outside the path.
  for (float x : {-WIDTH_RANGE - 1.0f, WIDTH_RANGE + 1.0f})
    AddPart(r, "Hedge", Shapes::RoundedBox(Vec3(0.7f, 0.7f, PATH_LENGTH), 0.3f), Palette::LEAF_DARK,
            {Vec3(x, 0.3f, mid)});
  // Trees alternate between left and right every 6 units, from z -6 to 120, cycling through the
  // sizes 3.2, 3.7 and 4.2.
  for (int i = 0; i < 22; ++i) {
    eng::GameObject& tree = Props::Tree(&r, 3.2f + (i % 3) * 0.5f);
    tree.transform().SetLocalPosition(Vec3(i % 2 ? 5.0f : -5.0f, 0, -6.0f + 6.0f * i));
  }
}

// The chasers: an angry neighbour, a furious teacher, a red-faced coach.
CharacterLook ChaserLook(int i) {
  CharacterLook l;
  // Every index from 2 up takes the default look, so chasers beyond the third would look alike.
  switch (i) {
    case 0:
      l.hairStyle = HairStyle::Bald, l.build = BodyBuild::Round, l.shirt = Palette::CLOTH_WHITE;
      l.pants = Palette::CLOTH_KHAKI;
      break;
    case 1:
      l.hairStyle = HairStyle::Bob, l.hair = Palette::HAIR_GREY, l.shirt = Palette::CLOTH_PURPLE;
      l.pants = Palette::CLOTH_CHARCOAL, l.skirt = true;
      break;
    default:
      l.hairStyle = HairStyle::Short, l.hair = Palette::HAIR_BLACK, l.shirt = Palette::CLOTH_RED;
      l.pants = Palette::CLOTH_CHARCOAL, l.shorts = true;
      break;
  }
  return l;
}

eng::GameObject& TextPanel(eng::GameObject& canvas, const std::string& name,
                           const std::string& text, float y) {
  eng::Image& panel = UiKit::CreatePanel(name, canvas, UiKit::PANEL_DARK, 40.0f);
  // Keeps the panel from catching pointer input, as the player swipes while it may be on screen.
  panel.raycastTarget = false;
  UiKit::Place(panel.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, y), Vec2(860, 150), Vec2(0.5f, 0.0f));
  eng::Text& t = UiKit::CreateText(name + "Text", panel.gameObject(), text, 60.0f, UiKit::GOLD);
  t.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  // Pulses without end between normal size and 1.06. The link ends the tween with the panel;
  // without it, the endless loop could outlive its target.
  eng::Tweens::Scale(panel.transform(), 1.06f, 0.5f)
      .SetLoops(-1, eng::LoopType::Yoyo)
      .SetLink(panel.gameObject());
  return panel.gameObject();
}
}  // namespace

eng::GameObject& BuildRunAwayTemplate() {
  eng::GameObject& root = eng::GameObject::Create("RunAwayStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<RunGameManager>();
  BuildPath(r);
  eng::GameObject& course = eng::GameObject::Create("Course", &r);
  game.courseRoot = eng::Ref<eng::Transform>(&course.transform());

  // The prankster, panicking toward the camera until the chase starts.
  CharacterLook me;
  me.hairStyle = HairStyle::Spiky, me.hair = Palette::HAIR_AUBURN;
  me.shirt = Palette::CLOTH_YELLOW, me.pants = Palette::CLOTH_DENIM, me.shoes = Palette::SHOE_RED;
  Character hero =
      CharacterBuilder(me).Controller(CharacterAnimations::Controller()).Build("Player", &r);
  hero.root->transform().SetEulerAngles(Vec3(0, -50.0f, 0));  // toward the chaser coming
  auto& player = hero.root->AddComponent<RunGamePlayer>();
  player.anim = hero.animator;
  // The animator may be null, so it is checked before use here and for the chasers.
  if (hero.animator) hero.animator->SetTrigger(CharacterParams::SURPRISED);
  game.player = eng::Ref<RunGamePlayer>(&player);
  player.manager = eng::Ref<RunGameManager>(&game);

  for (int i = 0; i < CHASER_COUNT; ++i) {
    Character c = CharacterBuilder(ChaserLook(i))
                      .Controller(CharacterAnimations::Controller())
                      .Build("Chaser" + std::to_string(i), &r);
    // All chasers start at the same place, beside the path at x -6 and level with the player's
    // targetDistance in z.
    c.root->transform().SetPosition(Vec3(-6.0f, 0.0f, player.targetDistance.z));
    c.root->transform().SetEulerAngles(Vec3(0, 90.0f, 0));
    if (c.animator) {
      c.animator->SetBool(CharacterParams::RUNNING, true);
      c.animator->SetTrigger(CharacterParams::ANGRY);
    }
    c.SetFace("Angry", 100.0f);
    // The anger mark over the head during the opening.
    eng::GameObject& mark = eng::GameObject::Create("Angry", c.head.Get());
    // The mark hangs from the head, so it follows the head's animation. Two bars at 45 and -45
    // degrees make a cross.
    mark.transform().SetLocalPosition(Vec3(0.25f, 0.45f, 0));
    for (float a : {45.0f, -45.0f})
      AddPart(mark.transform(), "Vein", Shapes::Box(Vec3(0.28f, 0.07f, 0.07f)), Palette::CLOTH_RED,
              {Vec3(0), Vec3(0, 0, a)});
    auto& chaser = c.root->AddComponent<RunGameTarget>();
    chaser.player = eng::Ref<RunGamePlayer>(&player);
    chaser.angryObj = eng::Ref<eng::GameObject>(&mark);
    chaser.anim = c.animator;
    // The order in enemies is the index that ChaserLook used.
    game.enemies.emplace_back(&chaser);
  }

  // The camera starts in front of the character, looking back at the chase coming.
  eng::Camera& cam = BuildCamera(
      r, "RunCamera", CameraView::LookingAt(Vec3(1.6f, 2.2f, 4.2f), Vec3(-1.0f, 0.9f, 0.0f)),
      CameraLens{58.0f, 2.0f, 90.0f, Palette::SKY});
  auto& follow = cam.gameObject().AddComponent<RunGameCamera>();
  // Without a target, RunGameCamera neither follows nor swings.
  follow.target = eng::Ref<eng::Transform>(&hero.root->transform());
  game.GameCamera = eng::Ref<RunGameCamera>(&follow);

  eng::GameObject& canvas = UiKit::CreateCanvas("RunAwayCanvas", 6);
  canvas.transform().SetParent(&r, false);
  // Both panels have the same place and size, so they would cover each other if shown together.
  game.StartCanvas = eng::Ref<eng::GameObject>(&TextPanel(canvas, "StartCanvas", "Run away!", 420));
  game.tutorialCanvas =
      eng::Ref<eng::GameObject>(&TextPanel(canvas, "tutorialCanvas", "Swipe to dodge!", 420));
  return root;
}

}  // namespace mischief::runaway
