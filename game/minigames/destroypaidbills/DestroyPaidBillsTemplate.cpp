/*
 * Assembles the shredder stage that is later copied for each level: desk, wall, blade, camera and
 * hint under one root, with the manager on the root. Much of the work is wiring, since the manager
 * and the blade find each other, the camera and the containers only through the references set
 * here. The stacks' parent is left empty for the manager's Init to fill.
 */
#include "game/minigames/destroypaidbills/DestroyPaidBillsTemplate.h"

#include "engine/fx/ParticlePresets.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/core/UiKit.h"
#include "game/minigames/destroypaidbills/BillLooks.h"
#include "game/minigames/destroypaidbills/DestroyPaidBillsGameManger.h"

namespace mischief::destroypaidbills {
namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Behind and above the blade, looking down across the stack at it.
const Vec3 CAMERA_OFFSET{-8.0f, 4.0f, -19.0f};
// Tilted 12 degrees down and turned 24 degrees towards +x, because the camera stands to the left
// of the blade and in front of it.
const Vec3 CAMERA_EULER{12.0f, 24.0f, 0.0f};

// The blade: a steel plate standing across the bills, its cutting edge at its origin.
eng::GameObject& BuildBlade(eng::Transform& r, DestroyPaidBillsGameManger& game) {
  eng::GameObject& blade = eng::GameObject::Create("Cutter", &r);
  eng::Transform& t = blade.transform();
  const Color steel = Palette::METAL;
  // Raised by half its height of 3, so the plate's bottom lies at y = 0 of the blade. Cutter
  // compares that origin with the bills' tops, so moving the parts would make cuts show too early
  // or too late. Its depth is 4 + 1.6 = 5.6, which overhangs a bill by 0.8 on both sides.
  AddPart(t, "Plate", Shapes::Box(Vec3(0.16f, 3.0f, BILL_WIDTH + 1.6f)), steel, {Vec3(0, 1.5f, 0)});
  AddPart(t, "Edge", Shapes::Box(Vec3(0.03f, 0.18f, BILL_WIDTH + 1.6f)),
          Palette::Shade(steel, 1.25f), {Vec3(0, 0.09f, 0)});
  // Spans y 2.95 to 3.45, so it overlaps the plate's top at 3 and leaves no gap.
  AddPart(t, "Handle", Shapes::RoundedBox(Vec3(0.5f, 0.5f, BILL_WIDTH + 2.2f), 0.12f),
          Palette::CLOTH_RED, {Vec3(0, 3.2f, 0)});
  auto& cutter = blade.AddComponent<Cutter>();
  cutter.crossMat = BillLooks::CutFace();
  // A child of the blade, so the sparks travel with it. Cutter starts and stops them as bills are
  // cut.
  eng::GameObject& sparks = eng::GameObject::Create("Sparks", &t);
  cutter.effect = eng::Ref<eng::ParticleSystem>(
      &eng::AddParticlePreset(sparks, eng::ParticlePreset::Sparks, false));
  // Must be set before returning, as the template builder reads the cutter back through the
  // manager.
  game.cutter = eng::Ref<Cutter>(&cutter);
  return blade;
}

eng::GameObject& BuildHint(eng::Transform& r) {
  eng::GameObject& canvas = UiKit::CreateCanvas("DestroyPaidBillsTutorial", 6);
  canvas.transform().SetParent(&r, false);
  eng::Image& panel = UiKit::CreatePanel("HoldHint", canvas, UiKit::PANEL_DARK, 40.0f);
  UiKit::Place(panel.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, 420), Vec2(720, 150),
               Vec2(0.5f, 0.0f));
  eng::Text& text =
      UiKit::CreateText("HoldHintText", panel.gameObject(), "Hold to shred!", 72.0f, UiKit::GOLD);
  text.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  // Grows to 1.08 and back without end, half a second each way. The link ties the endless tween to
  // the panel.
  eng::Tweens::Scale(panel.transform(), 1.08f, 0.5f)
      .SetLoops(-1, eng::LoopType::Yoyo)
      .SetLink(panel.gameObject());
  return canvas;
}
}  // namespace

eng::GameObject& BuildDestroyPaidBillsTemplate() {
  eng::GameObject& root = eng::GameObject::Create("DestroyPaidBillsStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<DestroyPaidBillsGameManger>();

  // The top is at -0.32 + 0.3 = -0.02, just under the stacks' base at y = 0, so the lowest bill's
  // underside does not share a plane with the desk. Along x it runs from -15 to 65, mostly to the
  // right, where further stacks are placed.
  AddPart(r, "Desk", Shapes::RoundedBox(Vec3(80.0f, 0.6f, 14.0f), 0.1f), Palette::WOOD,
          {Vec3(25.0f, -0.32f, 0.0f)});
  // Its front is at z = 8.8, beyond the desk's back edge at 7.
  AddPart(r, "Wall", Shapes::Box(Vec3(90.0f, 30.0f, 0.4f)), Palette::WALL_PEACH,
          {Vec3(25.0f, 6.0f, 9.0f)});
  eng::GameObject& stacks = eng::GameObject::Create("Stacks", &r);
  game.stacksRoot = eng::Ref<eng::Transform>(&stacks.transform());
  // Cut pieces get parents of their own, apart from the stacks. Both stay unscaled, because Cutter
  // copies a bill's local scale to its pieces.
  eng::GameObject& first = eng::GameObject::Create("FirstPieces", &r);
  eng::GameObject& second = eng::GameObject::Create("SecondPieces", &r);

  eng::GameObject& blade = BuildBlade(r, game);
  Cutter& cutter = *game.cutter;
  cutter.firstPiecesPaperContainer = eng::Ref<eng::Transform>(&first.transform());
  cutter.secondPiecesPaperContainer = eng::Ref<eng::Transform>(&second.transform());

  eng::GameObject& camGo = eng::GameObject::Create("MainCamera", &r);
  camGo.transform().SetPosition(CAMERA_OFFSET);  // the blade starts at the origin
  camGo.transform().SetEulerAngles(CAMERA_EULER);
  auto& cam = camGo.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 50.0f;
  cam.farClipPlane = 120.0f;
  cam.backgroundColor = Palette::WALL_PEACH;
  auto& follow = camGo.AddComponent<CameraFollow>();
  follow.target = eng::Ref<eng::Transform>(&blade.transform());
  // The same offset as the camera's starting place above. Cutter adds it to each new start
  // position, so the view of the blade stays the same from stack to stack.
  follow.offsetToTarget = CAMERA_OFFSET;
  game.mainCamera = eng::Ref<CameraFollow>(&follow);
  // Manager and blade share one camera follower: the blade sets its locks on the way to a stack,
  // and the manager releases the x lock when a stack is finished.
  cutter.mainCamera = game.mainCamera;

  // Kept by the manager, which hides the hint at the first touch during play.
  game._tutorialCanvas = eng::Ref<eng::GameObject>(&BuildHint(r));
  return root;
}

}  // namespace mischief::destroypaidbills
