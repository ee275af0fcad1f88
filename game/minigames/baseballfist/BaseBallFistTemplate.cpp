/*
 * Assembles the stage from which each duel is copied: the arena, the player, all the rivals on one
 * spot, the three menu hands, the camera and the screen. The builders fill the manager's
 * references as they go, so their order matters: the duellists must exist before the screen, which
 * hands the player its hearts. The rivals' hearts stay with the manager until Init has chosen one
 * of them. A separate check tests the built-in script by the same rule as any other list of hands.
 */
#include "game/minigames/baseballfist/BaseBallFistTemplate.h"

#include <iterator>
#include <string>

#include "game/content/CharacterBuilder.h"
#include "game/content/Palette.h"
#include "game/content/VectorPainter.h"
#include "game/core/DataSetReader.h"
#include "game/core/UiKit.h"
#include "game/minigames/baseballfist/BaseBallFistAnimations.h"
#include "game/minigames/baseballfist/BaseBallFistArena.h"
#include "game/minigames/baseballfist/BaseBallFistGameManager.h"
#include "game/minigames/baseballfist/BaseBallFistHands.h"
#include "game/toolkit/CameraRig.h"

namespace mischief::baseballfist {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr float SPOT_X = 0.72f;  // each duellist this far from the middle, facing it

const CharacterLook PLAYER{.skin = Palette::SKIN_LIGHT,
                           .hair = Palette::HAIR_BLACK,
                           .shirt = Palette::CLOTH_BLUE,
                           .pants = Palette::CLOTH_DENIM,
                           .shoes = Palette::SHOE_WHITE,
                           .hairStyle = HairStyle::Spiky,
                           .longSleeves = true};
// The position in this table is the TargetIndex that selects the rival.
const CharacterLook RIVALS[] = {
    {.skin = Palette::SKIN_TAN,
     .hair = Palette::HAIR_BROWN,
     .shirt = Palette::CLOTH_RED,
     .pants = Palette::CLOTH_CHARCOAL,
     .shoes = Palette::SHOE_BLACK,
     .build = BodyBuild::Round,
     .hairStyle = HairStyle::Short,
     .longSleeves = true},
    {.skin = Palette::SKIN_PALE,
     .hair = Palette::HAIR_BLONDE,
     .shirt = Palette::CLOTH_PINK,
     .pants = Palette::CLOTH_DENIM,
     .shoes = Palette::SHOE_RED,
     .build = BodyBuild::Slim,
     .hairStyle = HairStyle::Ponytail},
    {.skin = Palette::SKIN_DARK,
     .hair = Palette::HAIR_BLACK,
     .shirt = Palette::CLOTH_GREEN,
     .pants = Palette::CLOTH_PURPLE,
     .shoes = Palette::SHOE_WHITE,
     .hairStyle = HairStyle::Curly,
     .longSleeves = true},
};
// The build loop indexes this table up to RIVAL_COUNT, the same limit the data's TargetIndex is
// checked against, so a rival added or removed must change both.
static_assert(std::size(RIVALS) == RIVAL_COUNT);

// Shirt off (a vest under it), then trousers off (boxers under them).
std::vector<Outfit> ChangesOf(const CharacterLook& l, const Color& boxers) {
  // The first change keeps the look's own trousers, so only the shirt seems to come off.
  const Outfit vest{.shirt = Palette::CLOTH_WHITE, .pants = l.pants, .sleeveless = true};
  const Outfit underwear{
      .shirt = Palette::CLOTH_WHITE, .pants = boxers, .shorts = true, .sleeveless = true};
  // The order is the order of loss: these become the second and third clothing layers.
  return {vest, underwear};
}

BaseBallFistPlayer& Duellist(eng::Transform& parent, const std::string& name,
                             const CharacterLook& look, const Color& boxers, float x, float yaw) {
  Character c = CharacterBuilder(look)
                    .Controller(BaseBallFistController())
                    .Outfits(ChangesOf(look, boxers))
                    .Build(name, &parent);
  c.root->transform().SetLocalPosition(Vec3(x, 0, 0));
  c.root->transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
  auto& d = c.root->AddComponent<BaseBallFistPlayer>();
  d.anim = c.animator;
  // Set 0 is the full look and sets 1 and 2 are the changes given to Outfits above, matching
  // layer1 to layer3.
  auto layer = [&](size_t k) {
    BaseBallFistPlayer::ClothLayer l;
    for (const auto& piece : c.outfits[k]) l.cloths.push_back(piece);
    return l;
  };
  d.layer1 = layer(0);
  d.layer2 = layer(1);
  d.layer3 = layer(2);
  // Each duellist gets its own three props in its own skin colour, hung on the end of the right
  // arm.
  for (int t = 0; t < ITEM_TYPE_COUNT; ++t)
    d.hands.emplace_back(
        &BaseBallFistHands::Prop(*c.armR.end, static_cast<BaseBallFistItemType>(t), look.skin));
  return d;
}

// Adds the moves in the order of the enum's values, because the manager finds a hand by using its
// value as an index into items.
void BuildMoves(eng::Transform& parent, BaseBallFistGameManager& game) {
  eng::GameObject& moves = eng::GameObject::Create("Moves", &parent);
  for (int t = 0; t < ITEM_TYPE_COUNT; ++t) {
    const auto type = static_cast<BaseBallFistItemType>(t);
    eng::GameObject& go = eng::GameObject::Create(std::string(NameOf(type)), &moves.transform());
    auto& move = go.AddComponent<BaseBallFistMove>();
    move.type = type;
    // One name serves as the animator trigger and as the name of the prop, so a single SetTrigger
    // call starts the gesture and shows the matching hand.
    move.animName = std::string(NameOf(type));
    move.thumnail = BaseBallFistHands::Picture(type);
    game.items.emplace_back(&move);
  }
}

eng::Sprite HeartPicture() {
  static eng::Sprite heart;
  // Painted once and shared by all the hearts; the texture tells whether that has happened.
  if (!heart.texture) {
    VectorPainter p(128);
    // The larger dark heart goes first and is left as a rim around the smaller bright one.
    p.Fill(Shapes2D::Heart({0.5f, 0.52f}, 0.92f), Color(0.45f, 0.05f, 0.1f, 1));
    p.Fill(Shapes2D::Heart({0.5f, 0.52f}, 0.8f), Color(0.95f, 0.2f, 0.3f, 1));
    heart.texture = p.texture();
  }
  return heart;
}

// One side's health: a name over two hearts, in a top corner.
std::vector<eng::Ref<eng::GameObject>> Health(eng::GameObject& canvas, const char* name,
                                              const char* label, float side) {
  eng::GameObject& box = eng::CreateUiObject(name, canvas);
  // The anchor and the offset both follow the side: -1 gives the top left corner and x = 230, 1
  // gives the top right corner and x = -230, so each box is moved inward.
  UiKit::Place(box, Vec2(side < 0 ? 0.0f : 1.0f, 1.0f), Vec2(side * -230.0f, -430.0f),
               Vec2(360, 200));
  eng::Text& t = UiKit::CreateText(std::string(name) + "Label", box, label, 60.0f);
  t.raycastTarget = false;
  UiKit::Place(t.gameObject(), Vec2(0.5f, 1.0f), Vec2(0, -40), Vec2(360, 80));
  std::vector<eng::Ref<eng::GameObject>> hearts;
  for (int i = 0; i < BaseBallFistPlayer::START_HP; ++i) {
    eng::Image& h = UiKit::CreatePanel(std::string(name) + "Heart" + std::to_string(i), box,
                                       UiKit::WHITE, 0.0f);
    h.sprite = HeartPicture();
    h.raycastTarget = false;
    // With two points the hearts stand at x = -55 and 55. They are stored from left to right, and
    // TakeDamage hides the highest index first, so the right one goes first.
    UiKit::Place(h.gameObject(), Vec2(0.5f, 0.0f), Vec2(-55.0f + 110.0f * i, 60), Vec2(100, 100));
    hearts.emplace_back(&h.gameObject());
  }
  return hearts;
}

void BuildScreen(eng::GameObject& root, BaseBallFistGameManager& game) {
  eng::GameObject& canvas = UiKit::CreateCanvas("BaseBallFistCanvas", 6);
  canvas.transform().SetParent(&root.transform(), false);
  // The player is known already and takes its hearts directly; the rival's are parked on the
  // manager because the choice is made later, in Init.
  game.player->hearts = Health(canvas, "PlayerHealth", "YOU", -1.0f);
  game.rivalHearts = Health(canvas, "RivalHealth", "RIVAL", 1.0f);
  // During a bout, where the menu was: each side's hand, the outcome's word above them.
  for (auto [name, side, out] : {std::tuple{"PlayerHand", -1.0f, &game.playerHand},
                                 std::tuple{"RivalHand", 1.0f, &game.rivalHand}}) {
    eng::Image& bubble =
        UiKit::CreatePanel(std::string(name) + "Bubble", canvas, Color(1, 1, 1, 0.92f), 60.0f);
    // The parts shown during a bout do not take part in raycasts, so they cannot catch a press
    // meant for the menu in the same area.
    bubble.raycastTarget = false;
    UiKit::Place(bubble.gameObject(), Vec2(0.5f, 0.0f), Vec2(side * 220.0f, 500.0f),
                 Vec2(260, 260));
    // The hand is a child of its bubble, which ShowHands relies on when it switches the parent.
    eng::Image& hand = UiKit::CreatePanel(name, bubble.gameObject(), UiKit::WHITE, 0.0f);
    hand.raycastTarget = false;
    UiKit::Place(hand.gameObject(), Vec2(0.5f), Vec2(0), Vec2(230, 230));
    *out = &hand;
  }
  eng::Text& vs = UiKit::CreateText("VersusText", canvas, "VS", 90.0f, UiKit::GOLD);
  vs.raycastTarget = false;
  UiKit::Place(vs.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, 500), Vec2(200, 120));
  game.versusText = &vs.gameObject();
  eng::Text& outcome = UiKit::CreateText("OutcomeText", canvas, "DRAW!", 150.0f);
  outcome.raycastTarget = false;
  UiKit::Place(outcome.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, 270), Vec2(1000, 180));
  game.outcomeText = &outcome;
}
}  // namespace

// Returns a reference to a list built once and kept for the rest of the program. The hands that
// beat it are Paper, Rock and Scissor, in that order.
const std::vector<BaseBallFistItemType>& TemplateRivalMoves() {
  static const std::vector<BaseBallFistItemType> moves{
      BaseBallFistItemType::Rock, BaseBallFistItemType::Scissor, BaseBallFistItemType::Paper};
  return moves;
}

// Emptiness is tested first, then each hand in turn, and a failure is reported at the index of the
// bad entry.
void CheckRivalMoves(const std::vector<BaseBallFistItemType>& moves, const Where& where) {
  CheckNotEmpty(moves.size(), where);
  for (size_t i = 0; i < moves.size(); ++i)
    if (!IsValid(moves[i])) where.At(i).Fail("is not a hand (Rock, Paper or Scissor)");
}

void CheckTemplate() {
  CheckRivalMoves(TemplateRivalMoves(), Where{"baseballfist template", -1, "rivalMoves"});
}

eng::GameObject& BuildBaseBallFistTemplate() {
  eng::GameObject& root = eng::GameObject::Create("BaseBallFistStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<BaseBallFistGameManager>();
  game.rivalMoves = TemplateRivalMoves();

  BuildArena(r, SPOT_X);
  // The player stands at x = -0.72 turned by 90 degrees and the rivals at 0.72 turned by -90, so
  // that they face each other.
  game.player = &Duellist(r, "Player", PLAYER, Palette::CLOTH_PINK, -SPOT_X, 90.0f);
  const Color boxers[] = {Palette::CLOTH_YELLOW, Palette::CLOTH_TEAL, Palette::CLOTH_ORANGE};
  // All the rivals are built on the same spot, as only the chosen one is shown in a stage.
  for (int i = 0; i < RIVAL_COUNT; ++i)
    game.rivals.emplace_back(
        &Duellist(r, "Rival" + std::to_string(i), RIVALS[i], boxers[i], SPOT_X, -90.0f));
  BuildMoves(r, game);

  BuildCamera(r, "DuelCamera", CameraView::LookingAt(Vec3(0, 1.8f, -5.4f), Vec3(0, 0.78f, 0)),
              {.fieldOfView = 50.0f, .background = Palette::Shade(Palette::CLOTH_PURPLE, 0.5f)});
  game.gameUI = &DefaultSelectMenuGameUI::Create(root);
  // Must come after the player is set, because BuildScreen writes the hearts through game.player.
  BuildScreen(root, game);
  return root;
}

}  // namespace mischief::baseballfist
