/*
 * Assembles the whole stage as one object tree and returns its root. Every piece, from the road to
 * the hint canvas, hangs under that root, and the manager component on the root gets refs to the
 * pieces it has to drive. The riders and the victims are built in loops that fill the manager's
 * lists in index order, with all models of a kind standing on the same spot, so just one of each
 * is meant to be visible at a time.
 */
#include "game/minigames/harassmentrun/HarassmentRunTemplate.h"

#include <string>

#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/core/UiKit.h"
#include "game/minigames/harassmentrun/HarassmentRunGameManager.h"
#include "game/toolkit/CameraFollow.h"
#include "game/toolkit/CameraRig.h"

namespace mischief::harassmentrun {
namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// The goal's local z under the road, so HarassmentRoad::Length() comes to 44 while nothing above
// it is scaled. The ground pieces, the goal and the victims are all placed from it.
constexpr float ROAD_LENGTH = 44.0f;

// Index 0 and 1 have looks of their own and any other index gets the last one, so a fourth victim
// would be a twin of the third until a case is added.
CharacterLook VictimLook(int i) {
  CharacterLook l;
  l.shirt = i == 0 ? Palette::CLOTH_WHITE : i == 1 ? Palette::CLOTH_PINK : Palette::CLOTH_BLUE;
  l.hairStyle = i == 0 ? HairStyle::Bald : i == 1 ? HairStyle::Ponytail : HairStyle::Curly;
  l.build = i == 0 ? BodyBuild::Round : BodyBuild::Average;
  l.pants = Palette::CLOTH_CHARCOAL;
  return l;
}
// Falls through to the last look in the same way as the victims. Only rider 1 has pink hair; the
// others share brown.
CharacterLook RiderLook(int i) {
  CharacterLook l;
  l.shirt = i == 0 ? Palette::CLOTH_YELLOW : i == 1 ? Palette::CLOTH_GREEN : Palette::CLOTH_ORANGE;
  l.hairStyle = i == 0 ? HairStyle::Spiky : i == 1 ? HairStyle::Buns : HairStyle::Short;
  l.hair = i == 1 ? Palette::HAIR_PINK : Palette::HAIR_BROWN;
  l.age = AgeGroup::Child;
  return l;
}
}  // namespace

eng::GameObject& BuildHarassmentRunTemplate() {
  eng::GameObject& root = eng::GameObject::Create("HarassmentRunStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<HarassmentRunGameManager>();

  eng::GameObject& road = eng::GameObject::Create("Road", &r);
  eng::Transform& rt = road.transform();
  // The box is 60 long and centred at z 26, so it runs from -4 to 56: 4 behind the start and 12
  // past the goal, enough to carry the victims. Its centre at -0.1 puts the top face at exactly y
  // 0.
  AddPart(rt, "Asphalt", Shapes::Box(Vec3(3.4f, 0.2f, ROAD_LENGTH + 16.0f)),
          Color(0.36f, 0.37f, 0.42f, 1), {Vec3(0, -0.1f, ROAD_LENGTH * 0.5f + 4.0f)});
  // The grass top lies at -0.02, a little under the asphalt, so the two surfaces never share a
  // plane.
  for (float x : {-12.0f, 12.0f})
    AddPart(rt, "Verge", Shapes::Box(Vec3(20.0f, 0.2f, ROAD_LENGTH + 16.0f)), Palette::GRASS,
            {Vec3(x, -0.12f, ROAD_LENGTH * 0.5f + 4.0f)});
  for (float x : {-1.8f, 1.8f})
    AddPart(rt, "Kerb", Shapes::Box(Vec3(0.25f, 0.25f, ROAD_LENGTH + 16.0f)), Palette::CLOTH_WHITE,
            {Vec3(x, 0.0f, ROAD_LENGTH * 0.5f + 4.0f)});
  // Even trees stand on the left and odd ones on the right, slightly bigger. They go from z -2 to
  // 53 in steps of 5, which keeps the last one on the ground strip.
  for (int i = 0; i < 12; ++i) {
    eng::GameObject& tree = Props::Tree(&rt, 3.0f + (i % 2) * 0.6f);
    tree.transform().SetLocalPosition(Vec3(i % 2 ? 4.0f : -4.0f, 0, -2.0f + 5.0f * i));
  }
  // A child of the road, so moving the road takes the goal along and leaves the length unchanged.
  eng::GameObject& goal = eng::GameObject::Create("Goal", &rt);
  goal.transform().SetLocalPosition(Vec3(0, 0, ROAD_LENGTH));
  game.road.road = eng::Ref<eng::Transform>(&rt);
  game.road.goal = eng::Ref<eng::Transform>(&goal.transform());
  eng::GameObject& items = eng::GameObject::Create("Items", &r);
  game.itemRoot = eng::Ref<eng::Transform>(&items.transform());

  // The board the stack rides on, and the rider's body on top (itself a swaying item).
  eng::GameObject& board = eng::GameObject::Create("Runner", &r);
  AddPart(board.transform(), "Board", Shapes::RoundedBox(Vec3(0.55f, 0.08f, 1.3f), 0.04f),
          Palette::CLOTH_TEAL, {Vec3(0, 0.05f, 0)});
  auto& runner = board.AddComponent<HarassmentRunner>();
  game.runner = eng::Ref<HarassmentRunner>(&runner);
  // A sibling of the board, not its child: during the ride the runner sets its constraint point
  // each step, and WinGimmick hangs it under the board for the final slide.
  eng::GameObject& body = eng::GameObject::Create("PlayerRoot", &r);
  auto& bodyItem = body.AddComponent<HarassmentItem>();
  runner.playerRoot = eng::Ref<HarassmentItem>(&bodyItem);
  for (int i = 0; i < RIDER_COUNT; ++i) {
    Character c = CharacterBuilder(RiderLook(i))
                      .Controller(CharacterAnimations::Controller())
                      .Build("Rider" + std::to_string(i), &body.transform());
    c.root->transform().SetLocalPosition(Vec3(0, 0.05f, 0));
    // Model and animator are added together, so one index picks both.
    game.playerModels.emplace_back(c.root);
    game.playerAnimList.push_back(c.animator);
  }

  // The victims wait just past the road's end, facing the ride.
  for (int i = 0; i < VICTIM_COUNT; ++i) {
    Character c = CharacterBuilder(VictimLook(i))
                      .Controller(CharacterAnimations::Controller())
                      .Build("Victim" + std::to_string(i), &r);
    // At z 45.5, and turned by 180 degrees to look back down the road.
    c.root->transform().SetPosition(Vec3(0, 0, ROAD_LENGTH + 1.5f));
    c.root->transform().SetEulerAngles(Vec3(0, 180.0f, 0));
    HarassmentVictim v;
    v.root = c.root;
    v.anim = c.animator;
    v.surface = c.body;
    game.victimList.push_back(v);
  }

  eng::Camera& cam =
      BuildCamera(r, "RunCamera", CameraView::LookingAt(Vec3(0, 4.2f, -5.0f), Vec3(0, 0.6f, 2.5f)),
                  CameraLens{58.0f, 2.0f, 90.0f, Palette::SKY});
  // It follows the board, not the rider's body, which sways on top of the stack.
  auto& follow = cam.gameObject().AddComponent<CameraFollow>();
  follow.target = eng::Ref<eng::Transform>(&board.transform());
  follow.isLock_axisX = true;

  eng::GameObject& canvas = UiKit::CreateCanvas("HarassmentRunCanvas", 6);
  canvas.transform().SetParent(&r, false);
  eng::Image& hint = UiKit::CreatePanel("tutorial", canvas, UiKit::PANEL_DARK, 40.0f);
  hint.raycastTarget = false;
  UiKit::Place(hint.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, 420), Vec2(860, 150), Vec2(0.5f, 0.0f));
  eng::Text& text = UiKit::CreateText("tutorialText", hint.gameObject(),
                                      "Touch to ride, slide to steer!", 56.0f, UiKit::GOLD);
  text.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  // An endless loop never completes by itself, so the link is what ends it together with the hint.
  eng::Tweens::Scale(hint.transform(), 1.06f, 0.5f)
      .SetLoops(-1, eng::LoopType::Yoyo)
      .SetLink(hint.gameObject());
  game.tutorial = eng::Ref<eng::GameObject>(&hint.gameObject());
  return root;
}

}  // namespace mischief::harassmentrun
