/*
 * Builds the whole stage in code from a layout. BuildBubbleBallsStage puts the manager on the
 * root, then the helpers hang shaft, bubbles, ball sets, tub and counter under it and store
 * references in the fields of the manager and the judge. Play lies in the plane z = 0 and the
 * camera looks from z = -10, so a smaller z is nearer the viewer.
 */
#include "game/minigames/bubbleballs/BubbleBallsTemplate.h"

#include <array>
#include <string>

#include "engine/fx/ParticlePresets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Sprites.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/ContentMaterials.h"
#include "game/content/EmojiPictures.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/core/UiKit.h"
#include "game/minigames/bubbleballs/Bubble.h"
#include "game/minigames/bubbleballs/BubbleBallsGameManager.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::bubbleballs {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr std::array<Color, 6> BALL_COLORS{Palette::CLOTH_RED,    Palette::CLOTH_BLUE,
                                           Palette::CLOTH_YELLOW, Palette::CLOTH_GREEN,
                                           Palette::CLOTH_PURPLE, Palette::CLOTH_ORANGE};
constexpr Color GREY{0.62f, 0.62f, 0.66f, 1.0f};
constexpr Color BUBBLE{0.75f, 0.92f, 1.0f, 0.45f};
// Thickness along z of walls and goal, centred on the balls' plane: it reaches 0.4 each way, and a
// ball only 0.2.
constexpr float DEPTH = 0.8f;
constexpr float WALL_THICKNESS = 0.16f;
constexpr float TUB_WALL = 0.14f;
constexpr float CAMERA_SIZE = 5.85f;
constexpr float REFERENCE_ASPECT = 9.0f / 16.0f;

eng::GameObject& Node(const std::string& name, eng::Transform& parent, Vec3 at) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  return go;
}

// The drawn box and its collider share one size and one turned node, so balls bounce off what is
// seen. The rounding shrinks on narrow blocks: a width of 0.14 gives 0.042 instead of 0.06.
void Block(eng::Transform& parent, const std::string& name, Vec2 center, Vec2 size, float angle,
           const Color& c) {
  eng::GameObject& go = Node(name, parent, Vec3(center, 0));
  go.transform().SetLocalEulerAngles(Vec3(0, 0, angle));
  const Vec3 s(size, DEPTH);
  AddPart(go.transform(), "Block", Shapes::RoundedBox(s, std::min(0.06f, size.x * 0.3f)), c);
  go.AddComponent<eng::BoxCollider>().SetSize(s);
}

void BuildShaft(eng::Transform& r, const BubbleBallsLayout& layout) {
  // Lies behind the targets too: its centre is at z = 1.4, theirs at 0.6.
  AddPart(r, "Backdrop", Shapes::Box(Vec3(16.0f, BOARD_HEIGHT + 16.0f, 0.2f)), Palette::WALL_PEACH,
          {Vec3(0, BOARD_HEIGHT * 0.5f, DEPTH + 0.6f)});
  const float h = BOARD_HEIGHT + 4.0f;
  // Half the thickness is added outward, so the inner faces stand exactly at the board's half
  // width: centres at 2.68, faces at 2.6. The height of 28 centred at 11 runs from -3 to 25, one
  // metre past the lowest and highest places a layout may use.
  for (float x :
       {-BOARD_HALF_WIDTH - WALL_THICKNESS * 0.5f, BOARD_HALF_WIDTH + WALL_THICKNESS * 0.5f})
    Block(r, "Side", Vec2(x, h * 0.5f - 3.0f), Vec2(WALL_THICKNESS, h), 0.0f, Palette::WOOD);
  for (size_t i = 0; i < layout.walls.size(); ++i) {
    const BubbleWall& w = layout.walls[i];
    Block(r, "Wall" + std::to_string(i), w.center, w.size, w.angle, Palette::WOOD);
  }
}

void BuildBubbles(eng::Transform& r, const BubbleBallsLayout& layout) {
  // One material shared by all the skins; changing it on one bubble would change the others.
  const auto glass = ContentMaterials::Transparent(BUBBLE);
  for (size_t i = 0; i < layout.bubbles.size(); ++i) {
    const BubblePlace& p = layout.bubbles[i];
    eng::GameObject& go = Node("Bubble" + std::to_string(i), r, Vec3(p.position, 0));
    auto& bubble = go.AddComponent<Bubble>();
    bubble._renderer = &AddPart(go.transform(), "Skin", Shapes::Sphere(p.radius, 20, 12), glass);
    // Up, left and toward the camera. Its centre lies about 0.85 radius out and it is 0.22 radius
    // big, so it just breaks through the skin.
    AddPart(go.transform(), "Shine", Shapes::Sphere(p.radius * 0.22f, 10, 6), Palette::CLOTH_WHITE,
            {Vec3(-p.radius * 0.4f, p.radius * 0.45f, -p.radius * 0.6f)});
    auto& col = go.AddComponent<eng::SphereCollider>();
    // Same radius as the skin, so balls rest on the visible surface.
    col.SetRadius(p.radius);
    bubble._collider = &col;
    bubble._popVE = &eng::AddParticlePreset(go, eng::ParticlePreset::StarsPop, false);
  }
}

// Builds one set under its own node, which lets UseBallSet switch all its balls at once.
// colourFrom shifts the palette: from 3, ball 0 is green and ball 3 wraps round to red, (3 + 3) %
// 6 = 0.
eng::GameObject& BuildBallSet(eng::Transform& r, const std::string& name,
                              const std::vector<BubbleBall>& balls, int colourFrom) {
  eng::GameObject& set = Node(name, r, Vec3(0));
  for (size_t i = 0; i < balls.size(); ++i) {
    const BubbleBall& b = balls[i];
    eng::GameObject& go = Node("Ball" + std::to_string(i), set.transform(), Vec3(b.position, 0));
    const Color c = BALL_COLORS[(i + static_cast<size_t>(colourFrom)) % BALL_COLORS.size()];
    auto& ball = go.AddComponent<MainBall>();
    ball._defaultActiveState = b.active;
    // Grey balls get their colour here as well; the grey material is held once, by the observer.
    ball._activeMaterial = ContentMaterials::Lit(c);
    ball._renderer = &AddPart(go.transform(), "Sphere", Shapes::Sphere(BALL_RADIUS, 16, 10),
                              ball._activeMaterial);
    auto& body = go.AddComponent<eng::Rigidbody>();
    // Keeps the ball in the board's plane and lets it roll about z only.
    body.SetConstraints(eng::RigidbodyConstraints::FREEZE_POSITION_Z |
                        eng::RigidbodyConstraints::FREEZE_ROTATION_X |
                        eng::RigidbodyConstraints::FREEZE_ROTATION_Y);
    // A kinematic body ignores gravity, so an inactive ball hangs in place with nothing under it.
    body.SetKinematic(!b.active);
    ball._rb = &body;
    auto& col = go.AddComponent<eng::SphereCollider>();
    col.SetRadius(BALL_RADIUS);
    col.SetBounciness(0.3f);
    col.SetFriction(0.2f);
    ball.activateEffect = &eng::AddParticlePreset(go, eng::ParticlePreset::Sparks, false);
  }
  return set;
}

// Fields a case leaves alone keep CharacterLook's defaults. The default case serves index 2, so
// raising BUBBLE_TARGETS alone would repeat that look.
CharacterLook TargetLook(int i) {
  CharacterLook l;
  switch (i) {
    case 0:
      l.build = BodyBuild::Round;
      l.hairStyle = HairStyle::Short;
      l.hair = Palette::HAIR_BROWN;
      l.shirt = Palette::CLOTH_BLUE;
      break;
    case 1:
      l.hairStyle = HairStyle::Ponytail;
      l.hair = Palette::HAIR_AUBURN;
      l.skin = Palette::SKIN_TAN;
      l.shirt = Palette::CLOTH_PINK;
      break;
    default:
      l.hairStyle = HairStyle::Bald;
      l.skin = Palette::SKIN_BROWN;
      l.shirt = Palette::CLOTH_YELLOW;
      break;
  }
  return l;
}

// Places everything relative to the goal's centre, so the tub moves and grows with the layout's
// goal.
void BuildTub(eng::Transform& r, const BubbleBallsLayout& layout, BubbleBallsGameManager& game) {
  const BubbleGoal& g = layout.goal;
  const Vec2 half = g.size * 0.5f;
  eng::GameObject& tub = Node("Tub", r, Vec3(g.center, 0));
  eng::Transform& t = tub.transform();
  // Runs under both rims to close the corners: a goal 2.0 wide gets a bottom of 2.28.
  Block(t, "Bottom", Vec2(0, -half.y), Vec2(g.size.x + 2 * TUB_WALL, TUB_WALL), 0,
        Palette::CERAMIC);
  Block(t, "LeftRim", Vec2(-half.x - TUB_WALL * 0.5f, 0), Vec2(TUB_WALL, g.size.y), 0,
        Palette::CERAMIC);
  Block(t, "RightRim", Vec2(half.x + TUB_WALL * 0.5f, 0), Vec2(TUB_WALL, g.size.y), 0,
        Palette::CERAMIC);
  // Fills the lower half: in a goal 1.2 high it reaches from -0.6 up to the middle.
  AddPart(t, "Water", Shapes::Box(Vec3(g.size.x, g.size.y * 0.5f, 0.1f)),
          ContentMaterials::Transparent(Color(0.4f, 0.75f, 1.0f, 0.5f)),
          {Vec3(0, -half.y * 0.5f, -0.3f)});
  eng::GameObject& goal = Node("Goal", t, Vec3(0));
  // Spans the opening from rim to rim, over the full depth of the walls.
  goal.AddComponent<eng::BoxCollider>().SetSize(Vec3(g.size, DEPTH));
  game._goalArea = &goal.AddComponent<GoalArea>();
  // The tub's side toward the view stands between the balls' plane and the target, who stands in
  // the tub behind it, seen from the waist up.
  AddPart(t, "Front", Shapes::Box(Vec3(g.size.x + 2 * TUB_WALL, g.size.y, 0.06f)), Palette::CERAMIC,
          {Vec3(0, 0, 0.42f)});
  // All the targets are built and Init shows one. They must be added in index order, because
  // TargetIndex is compared with the position in _targets.
  for (int i = 0; i < BUBBLE_TARGETS; ++i) {
    eng::GameObject& seat = Node("Target" + std::to_string(i), t, Vec3(0, -half.y, 0.6f));
    seat.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
    CharacterBuilder(TargetLook(i))
        .Controller(CharacterAnimations::Controller())
        .Build("Person", &seat.transform());
    game._targets.emplace_back(&seat);
  }
}

void BuildScreen(eng::Transform& r, BubbleBallsGameManager& game, ClearJudger& judger) {
  eng::GameObject& canvas = UiKit::CreateCanvas("BubbleBallsCanvas", 5);
  // Under the root, so the canvas belongs to the stage and goes with it.
  canvas.transform().SetParent(&r, false);
  eng::Image& panel = UiKit::CreatePanel("Counter", canvas, UiKit::PANEL_DARK, 60.0f);
  // The counter's images and text take no touches, so a finger rubbing across them still reaches
  // the bubbles.
  panel.raycastTarget = false;
  // Under the HUD: the tub at the bottom must stay in sight.
  UiKit::Place(panel.gameObject(), Vec2(0.5f, 1.0f), Vec2(0, -400), Vec2(240, 170));
  eng::Text& text = UiKit::CreateText("CounterText", panel.gameObject(), "", 110.0f);
  text.raycastTarget = false;
  UiKit::Place(text.gameObject(), Vec2(0.5f), Vec2(0), Vec2(220, 150));
  judger._counterText = &text;
  // Comes before the emoji sprites are loaded below.
  EmojiPictures::Register();
  eng::Image& done = UiKit::CreatePanel("Done", panel.gameObject(), Palette::CLOTH_WHITE, 0.0f);
  done.sprite = eng::Sprites::Load("emoji/Laugh");
  done.preserveAspect = true;
  done.raycastTarget = false;
  UiKit::Place(done.gameObject(), Vec2(0.5f), Vec2(0), Vec2(140, 140));
  // Starts hidden, in the same place as the number; the judge holds both.
  done.gameObject().SetActive(false);
  judger._doneImage = &done;
  ButtonElement& b = ButtonElement::BuildDefault("RewardButton", &canvas);
  // Top right, under the HUD: clear of the counter and of the board's middle.
  UiKit::Place(b.gameObject(), Vec2(1.0f, 1.0f), Vec2(-110, -400), Vec2(170, 170));
  if (b.thumnail) b.thumnail->sprite = eng::Sprites::Load("emoji/Devil");  // more balls, meaner
  game.rewardButton = &b;
}
}  // namespace

// The manager comes first because the helpers write into it, and the judge must exist before
// BuildScreen gives it the counter.
eng::GameObject& BuildBubbleBallsStage(const BubbleBallsLayout& layout) {
  eng::GameObject& root = eng::GameObject::Create("BubbleBallsStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<BubbleBallsGameManager>();
  // Kept as a pointer and read again by CannotWin during play, so the layout must outlive the
  // stage.
  game.level = &layout;
  BuildShaft(r, layout);
  BuildBubbles(r, layout);
  // The order is fixed: UseBallSet(0) starts the round and UseBallSet(1) brings in the reward.
  game._ballSets.emplace_back(&BuildBallSet(r, "NormalBalls", layout.balls, 0));
  game._ballSets.emplace_back(&BuildBallSet(r, "RewardBalls", layout.rewardBalls, 3));
  BuildTub(r, layout, game);
  // Same height as the camera below; Start hands it to the follower as the first target.
  game._spawnerTf = &Node("Spawner", r, Vec3(0, layout.spawnerY, 0)).transform();

  eng::GameObject& camGo = Node("BubbleBallsCamera", r, Vec3(0, layout.spawnerY, -10.0f));
  auto& cam = camGo.AddComponent<eng::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = CAMERA_SIZE;
  cam.depth = 2.0f;
  cam.farClipPlane = 40.0f;
  cam.backgroundColor = Palette::WALL_PEACH;
  auto& fit = camGo.AddComponent<CameraFitWidth>();
  // Equal to the camera's own size. At the reference aspect the half width is 5.85 * 9 / 16, about
  // 3.29, which takes in the side walls, whose outer faces are at 2.76.
  fit.orthographicSize = CAMERA_SIZE;
  fit.referenceAspect = REFERENCE_ASPECT;
  auto& follow = camGo.AddComponent<FollowingCamera>();
  follow._camera = &cam;
  // With a limit of 5.5 the view ends at 5.5 - 5.85 = -0.35, just below a tub whose goal starts at
  // 0.
  follow._bottomLimit = layout.bottomLimit;
  game._followingCamera = &follow;

  eng::GameObject& logic = Node("Logic", r, Vec3(0));
  auto& observer = logic.AddComponent<MainBallObserver>();
  observer._deactiveBallMaterial = ContentMaterials::Lit(GREY);
  game._mainBallObserver = &observer;
  game._remover = &logic.AddComponent<BubbleRemover>();
  auto& judger = logic.AddComponent<ClearJudger>();
  // The same count the layout's Check compared with both sets.
  judger._needCount = layout.needCount;
  game._clearJudger = &judger;
  BuildScreen(r, game, judger);
  return root;
}

}  // namespace mischief::bubbleballs
