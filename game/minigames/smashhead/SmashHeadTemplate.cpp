/*
 * Assembles the stage template that the stage manager copies: the set with its mark, the prankster
 * with both props, the victims, the camera and the screen. The builders fill in the game manager's
 * references as they go, so the manager must be added to the root before them. Scene pieces are
 * placed in the set's space, where the pavement is at height 0 and the victims walk along z = 0.
 * All the victims and both props are built here; the manager picks which to show when a stage
 * starts.
 */
#include "game/minigames/smashhead/SmashHeadTemplate.h"

#include <iterator>
#include <string>

#include "engine/fx/ParticlePresets.h"
#include "engine/ui/Graphic.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/CharacterJoints.h"
#include "game/content/Palette.h"
#include "game/core/ButtonElement.h"
#include "game/core/UiKit.h"
#include "game/minigames/smashhead/SmashHeadAnimations.h"
#include "game/minigames/smashhead/SmashHeadGameManager.h"
#include "game/minigames/smashhead/SmashHeadProps.h"
#include "game/minigames/smashhead/SmashHeadSet.h"
#include "game/toolkit/CameraRig.h"

namespace mischief::smashhead {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// The set stands raised and set back so that the fixed win view frames the pair.
const Vec3 SET_ORIGIN(0.0f, 1.3f, -2.0f);
// The prankster on the porch, facing the pavement (-z); the mark is MARK_OFFSET toward -x.
constexpr float PRANKSTER_X = 0.55f;
// 0.55 - 0.5 puts the mark at x = 0.05. The manager derives the same point from the prankster's
// position, so moving the prankster moves the painted mark and the hit zone together.
constexpr float MARK_X = PRANKSTER_X - SmashHeadGameManager::MARK_OFFSET;
// Shared by the painted mark and the hit guides so that they match in size. It only affects the
// looks: what counts as a hit is the manager's REACH.
constexpr float RING_RADIUS = 0.34f;

// The victims, each walking its own stretch across the mark at its own pace.
struct VictimSetup {
  CharacterLook look;
  float from, to;  // the walk's ends, relative to the mark (every walk crosses it)
  float speed;     // seconds per leg
};
const VictimSetup VICTIMS[] = {
    {{.skin = Palette::SKIN_LIGHT,
      .hair = Palette::HAIR_BROWN,
      .shirt = Palette::CLOTH_BLUE,
      .pants = Palette::CLOTH_KHAKI,
      .shoes = Palette::SHOE_BROWN,
      .hairStyle = HairStyle::Short},
     -1.3f,
     1.2f,
     2.0f},
    {{.skin = Palette::SKIN_TAN,
      .hair = Palette::HAIR_BLACK,
      .shirt = Palette::CLOTH_TEAL,
      .pants = Palette::CLOTH_CHARCOAL,
      .shoes = Palette::SHOE_WHITE,
      .build = BodyBuild::Slim,
      .hairStyle = HairStyle::Ponytail,
      .shorts = true},
     -1.6f,
     1.5f,
     1.4f},
    {{.skin = Palette::SKIN_BROWN,
      .hair = Palette::HAIR_GREY,
      .shirt = Palette::CLOTH_WHITE,
      .pants = Palette::CLOTH_DENIM,
      .shoes = Palette::SHOE_BLACK,
      .build = BodyBuild::Round,
      .hairStyle = HairStyle::Bald,
      .longSleeves = true},
     -1.0f,
     1.0f,
     2.8f},
};
// VICTIM_COUNT bounds both the DataSet's index check and the loop that builds the victims, so a
// new row needs the constant raised with it.
static_assert(std::size(VICTIMS) == VICTIM_COUNT);

const CharacterLook PRANKSTER{.skin = Palette::SKIN_PALE,
                              .hair = Palette::HAIR_AUBURN,
                              .shirt = Palette::CLOTH_ORANGE,
                              .pants = Palette::CLOTH_DENIM,
                              .shoes = Palette::SHOE_RED,
                              .hairStyle = HairStyle::Spiky};

eng::Transform& Point(const std::string& name, eng::Transform& parent, Vec3 at) {
  eng::GameObject& go = eng::GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  return go.transform();
}

void BuildPrankster(eng::Transform& set, SmashHeadGameManager& game) {
  Character p = CharacterBuilder(PRANKSTER)
                    .Controller(SmashHeadPranksterController())
                    .Build("Prankster", &set);
  p.root->transform().SetLocalPosition(
      Vec3(PRANKSTER_X, SmashHeadSet::PORCH_HEIGHT, SmashHeadSet::PORCH_Z));
  // The half turn faces the prankster toward -z, where the victims pass.
  p.root->transform().SetLocalEulerAngles(Vec3(0, 180, 0));
  game.playerAnim = p.animator;
  // Both props hang in the same hand and share its swing; the manager keeps just one of them
  // active.
  eng::Transform& hand = *p.armR.end;
  game.hammer = &SmashHeadProps::Hammer(hand);
  const SmashHeadProps::Shovel shovel = SmashHeadProps::DungShovel(hand);
  game.shit = shovel.shovel;
  game.shitPiece = shovel.piece;
}

SmashHeadVictim& BuildVictim(eng::Transform& set, int i) {
  const VictimSetup& setup = VICTIMS[i];
  const std::string n = std::to_string(i);
  // The ends are stored relative to the mark: the first victim's -1.3 and 1.2 become x = -1.25 and
  // 1.25. The points belong to the set, not the victim, so they stay put while it walks.
  eng::Transform& p1 = Point("WalkPoint1_" + n, set, Vec3(MARK_X + setup.from, 0, 0));
  eng::Transform& p2 = Point("WalkPoint2_" + n, set, Vec3(MARK_X + setup.to, 0, 0));
  Character c = CharacterBuilder(setup.look)
                    .Controller(SmashHeadVictimController())
                    .Build("Victim" + n, &set);
  // It sets off from the far end, so its first leg crosses the mark.
  c.root->transform().SetLocalPosition(p2.localPosition());
  // Turned toward -x, the way from the second point to the first.
  c.root->transform().SetLocalEulerAngles(Vec3(0, -90, 0));
  auto& v = c.root->AddComponent<SmashHeadVictim>();
  v.trans = &c.root->transform();
  v.walkPoint1 = &p1;
  v.walkPoint2 = &p2;
  v.speed = setup.speed;
  v.anim = c.animator;
  // An empty point near the top of the head, parented to it so that it follows the animation. The
  // hit stars burst from here, and the rewarded piece settles on it.
  eng::Transform& top =
      Point("VictimHead", *c.head, Vec3(0, CharacterSizes::HEAD_RADIUS * 1.85f, 0));
  v.VictimHead = &top;
  eng::GameObject& fx = eng::GameObject::Create("HitParticle", &top);
  eng::ParticleSystem& stars = eng::AddParticlePreset(fx, eng::ParticlePreset::StarsPop, false);
  stars.startSize = {0.2f, 0.38f};
  v.hitParticle = &stars;
  // The ring is a child of the set, so it lies flat on the ground whatever the victim's body does.
  // It starts at the victim's own starting x.
  eng::GameObject& ring = SmashHeadProps::HitGuideRing(set, RING_RADIUS);
  ring.name = "HitGuide" + n;
  ring.transform().SetLocalPosition(Vec3(p2.localPosition().x, 0.03f, 0));
  ring.SetActive(false);  // shown while its victim is in reach
  v.hitGuide = &ring;
  return v;
}

void BuildScreen(eng::GameObject& root, SmashHeadGameManager& game) {
  eng::GameObject& canvas = UiKit::CreateCanvas("SmashHeadCanvas", 5);
  canvas.transform().SetParent(&root.transform(), false);
  eng::Text& hint = UiKit::CreateText("HintText", canvas, "TAP ON THE MARK!", 84.0f, UiKit::GOLD);
  // The manager ignores presses that the UI takes, so the hint must let taps through to the play
  // field.
  hint.raycastTarget = false;
  UiKit::Place(hint.gameObject(), Vec2(0.5f, 1.0f), Vec2(0, -420), Vec2(1000, 120));
  game.hint = &hint.gameObject();

  ButtonElement& b = ButtonElement::BuildDefault("RewardButton", &canvas);
  UiKit::Place(b.gameObject(), Vec2(0.0f, 0.0f), Vec2(160, 380), Vec2(200, 200));
  if (b.thumnail) {
    // A dung pile of three brown blobs on the button's picture.
    b.thumnail->color = Color(0.98f, 0.9f, 0.7f, 1);
    // Each pair is a position and a size. The blobs narrow upward (130, 96, 58) and overlap by 5,
    // so they read as one pile: the lowest ends at -14 and the next begins at -19.
    const Vec2 blobs[][2] = {{{0, -38}, {130, 48}}, {{0, 2}, {96, 42}}, {{0, 36}, {58, 36}}};
    for (const auto& blob : blobs) {
      eng::Image& img = UiKit::CreatePanel("DungBlob", b.thumnail->gameObject(),
                                           Color(0.47f, 0.29f, 0.15f, 1), 20.0f);
      // Neither the blobs nor the label take taps, which leaves them to the button itself.
      img.raycastTarget = false;
      UiKit::Place(img.gameObject(), Vec2(0.5f), blob[0], blob[1]);
    }
  }
  eng::Text& label = UiKit::CreateText("RewardLabel", b.gameObject(), "Poop!", 40.0f);
  label.raycastTarget = false;
  UiKit::Place(label.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, -34), Vec2(260, 60));
  game.rewardButton = &b;
}
}  // namespace

eng::GameObject& BuildSmashHeadTemplate() {
  eng::GameObject& root = eng::GameObject::Create("SmashHeadStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<SmashHeadGameManager>();

  eng::Transform& set = Point("Set", r, SET_ORIGIN);
  SmashHeadSet::Build(set);
  // Setting the position replaces the one the prop gave itself, so its lift of 0.012 is repeated
  // here.
  SmashHeadProps::GroundMark(set, RING_RADIUS)
      .transform()
      .SetLocalPosition(Vec3(MARK_X, 0.012f, 0));
  BuildPrankster(set, game);
  // Built in table order, so that a victim's place in the list is its TargetIndex.
  for (int i = 0; i < VICTIM_COUNT; ++i) game.victims.emplace_back(&BuildVictim(set, i));

  // From across the road and above, so the walk both ways and the porch read at once.
  eng::Camera& cam = BuildCamera(r, "SmashHeadCamera",
                                 CameraView::LookingAt(SET_ORIGIN + Vec3(0.4f, 3.1f, -7.6f),
                                                       SET_ORIGIN + Vec3(0.05f, 1.3f, 0.3f)),
                                 {.fieldOfView = 46.0f, .background = Palette::SKY});
  game.cam = &cam.gameObject().AddComponent<SimpleCamera>();

  BuildScreen(root, game);
  return root;
}

}  // namespace mischief::smashhead
