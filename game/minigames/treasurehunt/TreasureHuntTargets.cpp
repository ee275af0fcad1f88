/*
 * Defines the searchable characters and registers their builders by path. Each builder gives Build
 * a look and a list of hidden things; Build makes the body, adds the TreasureHuntTarget and hangs
 * the things on the joints. The target's items list filled here is what the game later counts and
 * shows in the bar.
 */
#include "game/minigames/treasurehunt/TreasureHuntTargets.h"

#include <functional>
#include <memory>

#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/CharacterJoints.h"
#include "game/content/FaceEyes.h"
#include "game/content/Palette.h"
#include "game/content/VectorPainter.h"
#include "game/minigames/treasurehunt/TreasureHuntTarget.h"
#include "game/minigames/treasurehunt/TreasureItems.h"

namespace mischief::treasurehunt::TreasureHuntTargets {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace J = CharacterJoints;

// One thing to hide: its position and its turn in degrees are given relative to the named joint,
// so it moves with that part of the body.
struct Hidden {
  Treasure kind;
  const char* joint;
  Vec3 at;
  Vec3 euler;
};

// A face for the reward button: the character's skin and hair.
std::shared_ptr<eng::Texture> Avatar(const CharacterLook& l) {
  namespace S2 = Shapes2D;
  // Later fills cover earlier ones, so the order matters: the 0.35 skin disc over the 0.38 dark
  // one leaves an outline 0.03 wide.
  VectorPainter p(128);
  const Color outline{0.16f, 0.14f, 0.20f, 1.0f};
  p.Fill(S2::Circle({0.5f, 0.54f}, 0.38f), outline);
  p.Fill(S2::Circle({0.5f, 0.54f}, 0.35f), l.skin);
  // The hair is a disc cut off at y 0.4. With y running downwards it covers 0.18 to 0.4, above the
  // eyes at 0.55.
  if (l.hairStyle != HairStyle::Bald)
    p.Fill(S2::Intersect(S2::Circle({0.5f, 0.54f}, 0.36f), S2::Rect({0.0f, 0.0f}, {1.0f, 0.4f})),
           l.hair);
  for (float x : {0.38f, 0.62f}) p.Fill(S2::Circle({x, 0.55f}, 0.045f), outline);
  p.Fill(S2::Arc({0.5f, 0.62f}, {0.13f, 0.1f}, 20.0f, 160.0f, 0.035f), outline);
  return p.texture();
}

eng::GameObject& Build(const char* name, const CharacterLook& look,
                       std::initializer_list<Hidden> hidden) {
  // Lives until the function returns, so that the components wake with the fields below already
  // set.
  eng::World::DeferAwake defer(eng::World::Current());
  Character ch = CharacterBuilder(look).Controller(TreasureHuntTarget::Controller()).Build(name);
  auto& target = ch.root->AddComponent<TreasureHuntTarget>();
  target.faceMesh = ch.face;
  target.anim = ch.animator;
  FaceEyes& eyes = FaceEyes::AddTo(ch);
  eyes.autoBlink = true;
  target.eyes = &eyes;
  target.avatar.texture = Avatar(look);
  const int layer = TreasureLayer();
  for (const Hidden& h : hidden) {
    eng::Transform* joint = ch.root->transform().Find(h.joint);
    // A thing whose joint is not found stays out of items too, so the win does not wait for it.
    if (!joint) continue;
    target.items.emplace_back(&HideTreasure(h.kind, *joint, h.at, h.euler, layer));
  }
  return *ch.root;
}

// Holds functions, not finished characters: Register passes on the builders without running them.
const std::pair<const char*, std::function<eng::GameObject&()>> TEMPLATES[] = {
    {TOURIST, &BuildTourist},
    {GRANNY,
     []() -> eng::GameObject& {
       // Look fields left out keep their defaults, and those given must follow the order in which
       // CharacterLook declares them. Three things are hidden, so the count starts at 3.
       return Build("Granny",
                    {.skin = Palette::SKIN_PALE,
                     .hair = Palette::HAIR_GREY,
                     .shirt = Palette::CLOTH_PURPLE,
                     .pants = Palette::CLOTH_CHARCOAL,
                     .shoes = Palette::SHOE_BROWN,
                     .build = BodyBuild::Round,
                     .hairStyle = HairStyle::Buns,
                     .longSleeves = true,
                     .skirt = true},
                    {{Treasure::Keys, J::HIPS, {0.14f, 0.06f, 0.15f}, {0, 0, 10}},
                     {Treasure::Watch, J::HAND_L, {0, 0.03f, 0}, {90, 0, 0}},
                     {Treasure::Candy, J::HEAD, {0.14f, 0.5f, 0.12f}, {0, 0, 30}}});
     }},
    {CHEF,
     []() -> eng::GameObject& {
       // The one character here with four things; the phone is tipped 80 degrees to lie along the
       // foot.
       return Build("Chef",
                    {.skin = Palette::SKIN_BROWN,
                     .hair = Palette::HAIR_BLACK,
                     .shirt = Palette::CLOTH_WHITE,
                     .pants = Palette::CLOTH_CHARCOAL,
                     .shoes = Palette::SHOE_BLACK,
                     .hairStyle = HairStyle::Short},
                    {{Treasure::Duck, J::SPINE, {-0.1f, 0.3f, 0.17f}, {0, 0, 0}},
                     {Treasure::Wallet, J::HIPS, {0.13f, -0.04f, 0.15f}, {0, 0, 80}},
                     {Treasure::Keys, J::HAND_R, {0, -0.06f, 0.05f}, {0, 0, 0}},
                     {Treasure::Phone, J::FOOT_L, {0, -0.02f, 0.2f}, {80, 0, 0}}});
     }},
    {KID,
     []() -> eng::GameObject& {
       return Build("Kid",
                    {.skin = Palette::SKIN_TAN,
                     .hair = Palette::HAIR_AUBURN,
                     .shirt = Palette::CLOTH_GREEN,
                     .pants = Palette::CLOTH_DENIM,
                     .shoes = Palette::SHOE_RED,
                     .age = AgeGroup::Child,
                     .hairStyle = HairStyle::Spiky,
                     .shorts = true},
                    {{Treasure::Candy, J::HIPS, {-0.13f, -0.03f, 0.15f}, {0, 0, 0}},
                     {Treasure::Duck, J::HAND_L, {0, -0.07f, 0.05f}, {0, 0, 0}},
                     {Treasure::Watch, J::HAND_R, {0, 0.03f, 0}, {90, 0, 0}}});
     }},
};
}  // namespace

// The hidden things are put on this layer, and the loupe's layerMask must include it for its cast
// to meet them.
int TreasureLayer() {
  return eng::Layers::Claim("Treasure");
}

// A named function, unlike the other builders, so that code outside this namespace can call it
// directly as well as through its path.
eng::GameObject& BuildTourist() {
  return Build("Tourist",
               {.skin = Palette::SKIN_LIGHT,
                .hair = Palette::HAIR_BLONDE,
                .shirt = Palette::CLOTH_ORANGE,
                .pants = Palette::CLOTH_KHAKI,
                .shoes = Palette::SHOE_WHITE,
                .hairStyle = HairStyle::Short,
                .shorts = true},
               {{Treasure::Phone, J::SPINE, {0.1f, 0.3f, 0.17f}, {0, 0, 0}},
                {Treasure::Wallet, J::HIPS, {-0.13f, -0.04f, 0.15f}, {0, 0, -80}},
                {Treasure::Candy, J::HAND_R, {0, -0.06f, 0.06f}, {0, 0, 0}}});
}

// Paths already taken are skipped, so a repeated call changes nothing and an earlier entry under
// the same path wins.
void Register() {
  for (const auto& [path, build] : TEMPLATES)
    if (!eng::Resources::Has(path)) eng::Resources::Register(path, build);
}

// Kept by hand beside TEMPLATES: a new character has to be added to both, or it would be loadable
// but absent from this list.
const std::vector<std::string>& All() {
  static const std::vector<std::string> all = {TOURIST, GRANNY, CHEF, KID};
  return all;
}

}  // namespace mischief::treasurehunt::TreasureHuntTargets
