/*
 * Makes each hand twice: as a mesh prop under a character's hand joint and as a flat picture for
 * the interface. Props are assembled from a few shared shapes, a new set for each call, while
 * pictures are painted once per hand and then served from a cache. Both kinds rely on overlap:
 * fingers start inside the fist or palm so that no gap shows at their roots.
 */
#include "game/minigames/baseballfist/BaseBallFistHands.h"

#include <array>
#include <string>

#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/VectorPainter.h"

namespace mischief::baseballfist::BaseBallFistHands {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;
using namespace Shapes2D;

// Fingers of the props, side by side across the hand's z, pointing along -y.
constexpr float FIST = 0.1f;  // the fist's half size
constexpr float FINGER_R = 0.028f;

// The centre lies 0.45 of the length below y = -FIST, which buries the root. A scissor finger of
// 0.19 is centred at y = -0.1855, while the fist reaches down to -0.2, so only its lower part
// shows. The spread is a turn about x, fanning the fingers along z.
void Finger(eng::Transform& t, float z, float length, float spread, const Color& skin) {
  AddPart(t, "Finger", Shapes::Capsule(FINGER_R, length, 8), skin,
          {Vec3(0, -FIST - length * 0.45f, z), Vec3(spread, 0, 0)});
}

void Fist(eng::Transform& t, const Color& skin, bool fingersOut) {
  AddPart(t, "Fist", Shapes::RoundedBox(Vec3(FIST * 1.5f, FIST * 2.0f, FIST * 2.0f), 0.05f), skin,
          {Vec3(0, -FIST, 0)});
  // Folded knuckles are added only to a closed fist; for Scissor the caller adds two straight
  // fingers instead.
  if (!fingersOut)
    for (float z : {-0.066f, -0.022f, 0.022f, 0.066f})
      AddPart(t, "Knuckle", Shapes::Sphere(FINGER_R * 1.15f, 8, 6), Palette::Shade(skin, 0.92f),
              {Vec3(FIST * 0.55f, -FIST * 1.75f, z)});
  AddPart(t, "Thumb", Shapes::Capsule(FINGER_R, 0.1f, 8), Palette::Shade(skin, 0.95f),
          {Vec3(FIST * 0.8f, -FIST * 0.9f, -FIST * 0.9f), Vec3(0, 0, 30)});
}
}  // namespace

eng::GameObject& Prop(eng::Transform& hand, BaseBallFistItemType type, const Color& skin) {
  eng::GameObject& go = eng::GameObject::Create(std::string(NameOf(type)), &hand);
  eng::Transform& t = go.transform();
  switch (type) {
    case BaseBallFistItemType::Rock:
      Fist(t, skin, false);
      break;
    case BaseBallFistItemType::Paper:
      // The four fingers below are mirrored in length about i = 1.5: the outer two are 0.1475 long
      // and the inner two 0.1625. Their spread runs from -8 to 7.9 degrees, close to even on both
      // sides.
      AddPart(t, "Palm", Shapes::RoundedBox(Vec3(0.06f, FIST * 2.0f, FIST * 2.2f), 0.03f), skin,
              {Vec3(0, -FIST, 0)});
      for (int i = 0; i < 4; ++i)
        Finger(t, -0.075f + 0.05f * static_cast<float>(i), 0.17f - 0.015f * std::abs(i - 1.5f),
               -8.0f + 5.3f * static_cast<float>(i), skin);
      AddPart(t, "Thumb", Shapes::Capsule(FINGER_R, 0.12f, 8), skin,
              {Vec3(0, -FIST * 0.7f, -FIST * 1.35f), Vec3(-50, 0, 0)});
      break;
    case BaseBallFistItemType::Scissor:
      Fist(t, skin, true);
      Finger(t, -0.035f, 0.19f, -14.0f, skin);
      Finger(t, 0.035f, 0.19f, 14.0f, skin);
      break;
  }
  // Props start hidden, and the duellist's ShowHand later picks the one to show.
  go.SetActive(false);
  return go;
}

namespace {
const Color SKIN{1.0f, 0.82f, 0.66f, 1.0f};
const Color LINE{0.45f, 0.27f, 0.18f, 1.0f};

// A finger from its root up to its tip, outlined.
void DrawFinger(VectorPainter& p, Vec2 root, Vec2 tip, float width) {
  // The outline is the same stroke made 0.035 wider and painted first, so 0.0175 of it shows on
  // each side of the skin.
  p.Fill(Stroke({root, tip}, width + 0.035f), LINE);
  p.Fill(Stroke({root, tip}, width), SKIN);
}

// Paints in unit coordinates with y growing downward, so fingertips have the smaller y. Later
// fills cover earlier ones, which makes the order of the calls part of the picture.
eng::Sprite Draw(BaseBallFistItemType type) {
  VectorPainter p(256);
  const Vec2 palm(0.5f, 0.66f);
  auto fistBody = [&] {
    p.Fill(Ellipse(palm, {0.26f, 0.22f}), LINE);
    p.Fill(Ellipse(palm, {0.24f, 0.2f}), SKIN);
  };
  switch (type) {
    case BaseBallFistItemType::Rock:
      // The body comes first here because the knuckles and the thumb lie across its front.
      fistBody();
      for (int i = 0; i < 4; ++i) {
        const Vec2 k(0.33f + 0.113f * static_cast<float>(i), 0.5f);
        p.Fill(Circle(k, 0.075f), LINE);
        p.Fill(Circle(k, 0.058f), SKIN);
      }
      DrawFinger(p, {0.3f, 0.72f}, {0.52f, 0.66f}, 0.09f);
      break;
    case BaseBallFistItemType::Paper: {
      const std::array<Vec2, 4> tips{Vec2(0.3f, 0.2f), Vec2(0.43f, 0.12f), Vec2(0.57f, 0.12f),
                                     Vec2(0.7f, 0.2f)};
      for (int i = 0; i < 4; ++i)
        DrawFinger(p, {0.33f + 0.113f * static_cast<float>(i), 0.55f}, tips[size_t(i)], 0.085f);
      DrawFinger(p, {0.3f, 0.7f}, {0.14f, 0.5f}, 0.09f);
      // Painted after the fingers so that it covers their roots and the outlines around them.
      fistBody();
      break;
    }
    case BaseBallFistItemType::Scissor:
      DrawFinger(p, {0.43f, 0.55f}, {0.3f, 0.14f}, 0.09f);
      DrawFinger(p, {0.57f, 0.55f}, {0.7f, 0.14f}, 0.09f);
      fistBody();
      // Only the last two fingers are folded, at x = 0.556 and 0.669; the first two are the raised
      // V.
      for (int i = 2; i < 4; ++i) {
        const Vec2 k(0.33f + 0.113f * static_cast<float>(i), 0.52f);
        p.Fill(Circle(k, 0.07f), LINE);
        p.Fill(Circle(k, 0.053f), SKIN);
      }
      DrawFinger(p, {0.3f, 0.72f}, {0.5f, 0.68f}, 0.09f);
      break;
  }
  eng::Sprite s;
  s.texture = p.texture();
  return s;
}
}  // namespace

eng::Sprite Picture(BaseBallFistItemType type) {
  static std::array<eng::Sprite, ITEM_TYPE_COUNT> drawn;
  const int i = static_cast<int>(type);
  // Checked before the value is used as an index; an invalid hand gets an empty sprite.
  if (!IsValid(type)) return {};
  // A missing texture marks a picture not yet drawn, so each hand is painted at the first request
  // and shared afterwards.
  if (!drawn[size_t(i)].texture) drawn[size_t(i)] = Draw(type);
  return drawn[size_t(i)];
}

}  // namespace mischief::baseballfist::BaseBallFistHands
