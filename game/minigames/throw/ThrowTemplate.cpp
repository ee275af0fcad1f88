/*
 * Assembles the object tree of a throw stage under one root and fills in the ThrowGameManager's
 * references as the pieces are made. BuildThrowTemplate is the way in: it registers the small
 * templates first, since the preview and the life row load them from the resources store, then
 * adds the thrower, the hand with its preview and insects, the victims, the camera and the
 * canvases. The helpers above it each make one piece and either return it for wiring or write it
 * into the manager themselves.
 */
#include "game/minigames/throw/ThrowTemplate.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ActionCast.h"
#include "game/content/CastTable.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/core/FingerHint.h"
#include "game/core/UiKit.h"
#include "game/minigames/throw/ThrowAnimations.h"
#include "game/minigames/throw/ThrowGameManager.h"
#include "game/minigames/throw/ThrowSceneries.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief::throwprank {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr const char* DOT_PATH = "Throw/Dot";
constexpr const char* LIFE_PATH = "Throw/LifeIcon";
constexpr float LIFE_SIZE = 120.0f;
const Color MARK_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const Color MARK_LANDING{1.0f, 0.55f, 0.1f, 1.0f};
const Color MARK_GREEN{0.1f, 0.95f, 0.2f, 1.0f};

// An empty object that serves as a position. It is local to its parent and moves with it, so the
// choice of parent matters.
eng::Transform& Point(const std::string& name, eng::Transform& parent, Vec3 at) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  return go.transform();
}

// Starts in the same white as ThrowTrail::OFF_TARGET; ThrowTrail::Colour later recolours the mesh
// renderers it finds below this root.
eng::GameObject& Dot() {
  eng::GameObject& go = eng::GameObject::Create("Dot");
  AddPart(go.transform(), "Ball", Shapes::Sphere(0.065f, 10, 6),
          ContentMaterials::Unlit(MARK_WHITE));
  return go;
}

eng::GameObject& LifeIcon() {
  eng::GameObject& go = eng::CreateUiObject("Life0", nullptr);
  UiKit::Place(go, Vec2(0.5f, 1.0f), Vec2(0.0f, -430.0f), Vec2(LIFE_SIZE));
  auto& life = go.AddComponent<ThrowLife>();
  eng::Image& remain = UiKit::CreatePanel("LifeRemain", go, Color(1.0f, 0.97f, 0.88f, 1.0f), 60.0f);
  // The icon is for show, so neither it nor its parts should catch touches meant for what lies
  // beneath.
  remain.raycastTarget = false;
  remain.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  eng::Image& picture = UiKit::CreatePanel("Picture", remain.gameObject(), MARK_WHITE, 0.0f);
  picture.raycastTarget = false;
  picture.sprite = InsectPicture(Insect::Cockroach);
  UiKit::Place(picture.gameObject(), Vec2(0.5f), Vec2(0.0f), Vec2(LIFE_SIZE * 0.8f));
  eng::Image& none = UiKit::CreatePanel("NoLife", go, Color(0.35f, 0.36f, 0.40f, 0.85f), 60.0f);
  none.raycastTarget = false;
  none.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  // Two bars turned 45 degrees either way form the cross. They hang under NoLife, so they appear
  // and vanish with it.
  for (float angle : {45.0f, -45.0f}) {
    eng::Image& bar = UiKit::CreatePanel("Cross", none.gameObject(), Palette::UI_NEGATIVE, 8.0f);
    bar.raycastTarget = false;
    UiKit::Place(bar.gameObject(), Vec2(0.5f), Vec2(0.0f), Vec2(LIFE_SIZE * 0.8f, 18.0f));
    bar.transform().SetLocalEulerAngles(Vec3(0, 0, angle));
  }
  life.LifeRemain = &remain.gameObject();
  life.NoLife = &none.gameObject();
  // ThrowLife::Used reads whether NoLife is active, so a new icon has to begin with it off to
  // count as a life left, even before Start resets it.
  none.gameObject().SetActive(false);
  return go;
}

// The parts lie 0.01 above the mark's own origin, which the preview sets at MARK_HEIGHT (0.01).
// The mark is thus drawn about 0.02 up, clear of the ground and of the street's pavement at 0.005.
// It starts hidden; ThrowTrail turns it on.
eng::GameObject& Mark(eng::Transform& parent, const char* name, float radius, const Color& c) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  AddPart(go.transform(), "Ring", Shapes::Torus(radius, 0.035f, 24, 6), ContentMaterials::Unlit(c),
          {Vec3(0, 0.01f, 0), Vec3(0), Vec3(1.0f, 0.3f, 1.0f)});
  AddPart(go.transform(), "Centre", Shapes::Cylinder(radius * 0.3f, 0.01f, 14),
          ContentMaterials::Unlit(c), {Vec3(0, 0.01f, 0)});
  go.SetActive(false);
  return go;
}

ThrowTarget& Victim(eng::Transform& parent, const Character& c, int i) {
  eng::GameObject& root = *c.root;
  // The preview looks for this tag on the object it hits and takes that object's x and z for the
  // mark, so tag and collider both belong on the walking root.
  root.tag = "Target";
  eng::Transform& t = root.transform();
  t.SetParent(&parent, false);
  t.SetLocalPosition(Vec3(0.0f, 0.0f, VICTIM_Z));
  // ThrowTarget::Walk turns only at the end of a leg, so the first leg would be walked sideways
  // without this starting turn toward -x.
  t.SetLocalEulerAngles(Vec3(0.0f, -90.0f, 0.0f));  // toward the first walk point
  auto& box = root.AddComponent<eng::BoxCollider>();
  box.SetSize(Vec3(0.6f, 1.7f, 0.5f));
  // Half the height of 1.7, so that the box stands on the ground instead of reaching below it.
  box.SetCenter(Vec3(0.0f, 0.85f, 0.0f));
  // The preview's sphere cast asks for triggers too, so it still meets this box.
  box.SetTrigger(true);
  auto& target = root.AddComponent<ThrowTarget>();
  target.trans = &t;
  target.anim = c.animator;
  const std::string n = std::to_string(i);
  // The points hang from the stage, not from the victim; under the victim they would move along
  // with it and it could never reach them.
  target.walkPoint1 = &Point("WalkPoint1_" + n, parent, Vec3(-WALK_HALF, 0.0f, VICTIM_Z));
  target.walkPoint2 = &Point("WalkPoint2_" + n, parent, Vec3(WALK_HALF, 0.0f, VICTIM_Z));
  // Hangs from the head, so the spot follows the animation: 0.9 of a head radius up and one radius
  // forward.
  target.faceTrans =
      &Point("BugFace", *c.head,
             Vec3(0.0f, CharacterSizes::HEAD_RADIUS * 0.9f, CharacterSizes::HEAD_RADIUS * 1.0f));
  return target;
}

CameraControl& Rig(eng::Transform& parent) {
  eng::GameObject& go = eng::GameObject::Create("ThrowCamera", &parent);
  std::vector<CameraControl::CameraSet> views = {
      // 0: the opening and the menu: the thrower crouched, the victim beyond.
      CameraControl::ViewAt(Vec3(1.4f, 2.5f, -3.3f), Vec3(0.0f, 0.9f, 3.0f), 2.0f),
      // 1: aiming, from behind the thrower down the throw.
      CameraControl::ViewAt(Vec3(0.7f, 2.9f, -3.0f), Vec3(0.0f, 0.5f, 4.8f), 2.0f),
      // 2: the thrower, turned toward the camera, dancing or slumped.
      CameraControl::ViewAt(Vec3(0.2f, 1.4f, -2.2f), Vec3(0.0f, 0.7f, 0.0f), 2.0f),
      // 3: the victim's face, relative to the victim (who turns toward the thrower).
      CameraControl::ViewAt(Vec3(0.9f, 1.7f, -2.0f), Vec3(0.0f, 1.3f, 0.0f), 2.0f),
  };
  // Starts the camera in the opening view. This reads the list before it is moved into the rig
  // below, after which it must not be indexed.
  go.transform().SetPositionAndRotation(views[0].Pos, eng::Euler(views[0].Rot));
  auto& cam = go.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  go.AddComponent<CameraFitWidth>().fieldOfView = 55.0f;
  // Far enough for the whole ground: from the opening view its far corners, at x = -40 and 40 and
  // z = 50, are about 68 away.
  cam.farClipPlane = 80.0f;
  cam.backgroundColor = Palette::SKY;
  auto& rig = go.AddComponent<CameraControl>();
  rig.cameraSet = std::move(views);
  return rig;
}

void GameCanvas(eng::GameObject& root, ThrowGameManager& game) {
  eng::GameObject& canvas = UiKit::CreateCanvas("ThrowCanvas", 5);
  canvas.transform().SetParent(&root.transform(), false);
  // The canvas gets one icon; the manager is also handed the template itself, from which further
  // icons can be made.
  eng::GameObject& life = eng::Resources::Load(LIFE_PATH).Instantiate(&canvas.transform());
  game.throwLife = life.GetComponent<ThrowLife>();
  game.lifePrefab = eng::Resources::Load(LIFE_PATH);
  game.gameCanvas = &canvas;
}

void TutorialCanvas(eng::GameObject& root, ThrowGameManager& game, eng::Camera& cam) {
  eng::GameObject& canvas = UiKit::CreateCanvas("ThrowTutorial", 8);
  canvas.transform().SetParent(&root.transform(), false);
  eng::Text& text =
      UiKit::CreateText("SwipeHint", canvas, "Swipe up to throw!", 80.0f, UiKit::GOLD);
  text.raycastTarget = false;
  UiKit::Place(text.gameObject(), Vec2(0.5f, 1.0f), Vec2(0.0f, -580.0f), Vec2(900.0f, 140.0f));
  // Loops without end, growing to 1.08 in half a second and shrinking back in the next.
  eng::Tweens::Scale(text.transform(), 1.08f, 0.5f).SetLoops(-1, eng::LoopType::Yoyo);
  eng::GameObject& area = UiKit::CreateFullScreen("HintArea", canvas);
  // The slide runs from (0.3, 0.2, 0.6) to (0.3, 1.6, 2.0), points in the scene rather than on the
  // canvas, hence the camera.
  FingerHint& hint = FingerHint::Create(area, cam);
  // From below the hand up along the throw.
  hint.Slide(THROW_POINT + Vec3(0.0f, -0.8f, 0.2f), THROW_POINT + Vec3(0.0f, 0.6f, 1.6f));
  game.tutorialCanvas = &canvas;
}

ButtonElement& BonusButton(eng::GameObject& parent, const char* name, const char* label,
                           const Color& colour, Vec2 at) {
  eng::Button& b = UiKit::CreateButton(name, parent, label, colour);
  UiKit::Place(b.gameObject(), Vec2(0.5f, 0.5f), at, Vec2(640.0f, 170.0f));
  auto& element = b.gameObject().AddComponent<ButtonElement>();
  element.button = &b;
  return element;
}

void BonusCanvas(eng::GameObject& root, ThrowGameManager& game) {
  eng::GameObject& canvas = UiKit::CreateCanvas("ThrowBonus", 9);
  canvas.transform().SetParent(&root.transform(), false);
  eng::Image& dim = UiKit::CreatePanel("Dim", canvas, Color(0.05f, 0.06f, 0.12f, 0.6f), 0.0f);
  dim.gameObject().GetComponent<eng::RectTransform>()->FillScreen();
  eng::Image& panel = UiKit::CreatePanel("Panel", canvas, UiKit::PANEL_DARK);
  UiKit::Place(panel.gameObject(), Vec2(0.5f), Vec2(0.0f, 40.0f), Vec2(900.0f, 960.0f));
  eng::Text& title =
      UiKit::CreateText("BonusTitle", panel.gameObject(), "BONUS STAGE!", 86.0f, UiKit::GOLD);
  UiKit::Place(title.gameObject(), Vec2(0.5f, 1.0f), Vec2(0.0f, -120.0f), Vec2(860.0f, 130.0f));
  eng::Text& line =
      UiKit::CreateText("BonusLine", panel.gameObject(), "Watch a video to play this stage", 50.0f);
  UiKit::Place(line.gameObject(), Vec2(0.5f, 1.0f), Vec2(0.0f, -290.0f), Vec2(820.0f, 150.0f));
  ButtonElement& play = BonusButton(panel.gameObject(), "_bonusAdBtn", "PLAY", UiKit::BUTTON_GREEN,
                                    Vec2(0.0f, -60.0f));
  UiKit::AddRewardMark(*play.button);
  // Buttons are 170 high and their centres 220 apart, which leaves a gap of 50.
  ButtonElement& no = BonusButton(panel.gameObject(), "_bonusNoTnxBtn", "No, thanks",
                                  UiKit::BUTTON_GREY, Vec2(0.0f, -280.0f));
  game._bonusAdBtn = &play;
  game._bonusNoTnxBtn = &no;
  game._bonusCanvas = &canvas;
  canvas.SetActive(false);
}

// The checks make a repeated call harmless: a name already in the store is left as it is.
void RegisterPieces() {
  RegisterSceneries();
  if (!eng::Resources::Has(DOT_PATH)) eng::Resources::Register(DOT_PATH, &Dot);
  if (!eng::Resources::Has(LIFE_PATH)) eng::Resources::Register(LIFE_PATH, &LifeIcon);
}
}  // namespace

eng::GameObject& BuildThrowTemplate() {
  RegisterPieces();
  eng::GameObject& root = eng::GameObject::Create("ThrowStage");
  eng::Transform& r = root.transform();
  // Added before the pieces, because the helpers below write their results straight into it.
  auto& game = root.AddComponent<ThrowGameManager>();

  // The thrower, crouched at the origin facing the walk.
  std::vector<Character> thrower =
      BuildCast(r, "Thrower", ActionCast::Pranksters().subspan(0, 1), ThrowerController());
  // The span holds one prankster, so the cast's first entry is the thrower.
  game.player = thrower.front().animator;

  // The hand: the menu's insects and the flight preview start here.
  eng::Transform& hand = Point("ThrowPoint", r, THROW_POINT);
  // Sits on the hand itself: ThrowTrail::Throw moves the insect to the hand's parent, the stage
  // root, and ThrowChange builds the next one under the hand.
  auto& trail = hand.gameObject().AddComponent<ThrowTrail>();
  trail.dummyObjPref = eng::Resources::Load(DOT_PATH);
  trail.dummyObjParent = &Point("Dots", r, THROW_POINT);
  trail.v0 = Vec3(0.0f, ThrowGameManager::BASE_UP, LAUNCH_Z);
  // The last dot lies 30 x 0.05 = 1.5 s into the flight. At a forward speed of 5 the insect covers
  // the 5 units from the hand to the walk in 1 s, so the arc reaches past the victims, to z = 7.9.
  trail.dummyCount = 30;
  trail.secInterval = 0.05f;
  trail.rightView = &Mark(r, "LandingMark", 0.3f, MARK_LANDING);
  trail.rightViewTarget = &Mark(r, "TargetMark", 0.45f, MARK_GREEN);
  game.bugTrail = &trail;
  for (Insect insect : {Insect::Cockroach, Insect::Spider, Insect::Ladybird}) {
    ThrowBug& bug = ThrowBug::Build(insect, hand);
    // All three share the one hand, so they start hidden, or they would show on top of each other.
    bug.gameObject().SetActive(false);
    game.throwItems.emplace_back(&bug);
  }

  std::vector<Character> victims =
      BuildCast(r, "Victim", ActionCast::Victims(), VictimController());
  for (size_t i = 0; i < victims.size(); ++i)
    game.targets.emplace_back(&Victim(r, victims[i], static_cast<int>(i)));

  // Made before the tutorial canvas, which needs the rig's camera for its finger hint.
  CameraControl& rig = Rig(r);
  game.gameCamera = &rig;
  GameCanvas(root, game);
  game.gameUI = &DefaultSelectMenuGameUI::Create(root);
  TutorialCanvas(root, game, *rig.gameObject().GetComponent<eng::Camera>());
  BonusCanvas(root, game);
  return root;
}

}  // namespace mischief::throwprank
