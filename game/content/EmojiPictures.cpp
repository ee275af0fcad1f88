/*
 * Paints sixteen expressions as vector shapes on a square canvas whose coordinates run from 0 to
 * 1, with y growing downwards. A draw function makes its own Face, paints the base and the
 * features and returns the texture in a sprite; later fills cover earlier ones, so the order of
 * calls is the layering. Arc angles are in degrees, and with y downwards 0 to 180 is the lower
 * half of an ellipse and 180 to 360 the upper. The FACES table ties names to these functions and
 * serves lookup, name list and registration.
 */
#include "game/content/EmojiPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Sprites.h"
#include "game/content/VectorPainter.h"

namespace mischief::EmojiPictures {

namespace {
using eng::Color;
using eng::Vec2;
using namespace Shapes2D;

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr float FACE_RADIUS = 0.44f;
constexpr float LINE = 0.045f;  // the width of drawn features (mouths, closed eyes, brows)
constexpr Vec2 EYE_L{0.36f, 0.40f};
constexpr Vec2 EYE_R{0.64f, 0.40f};

const Color YELLOW_TOP{1.00f, 0.88f, 0.32f, 1.0f};
const Color YELLOW_BOTTOM{0.99f, 0.68f, 0.13f, 1.0f};
const Color RIM{0.80f, 0.45f, 0.08f, 1.0f};
const Color FEATURE{0.30f, 0.17f, 0.09f, 1.0f};
const Color MOUTH_INSIDE{0.46f, 0.10f, 0.13f, 1.0f};
const Color TONGUE{1.00f, 0.45f, 0.52f, 1.0f};
const Color TEETH{1.0f, 1.0f, 1.0f, 1.0f};
const Color BLUSH{1.00f, 0.45f, 0.40f, 0.45f};
const Color HEART_RED{0.93f, 0.15f, 0.25f, 1.0f};
const Color TEAR_BLUE{0.35f, 0.70f, 1.00f, 0.95f};
const Color GLINT{1.0f, 1.0f, 1.0f, 0.9f};

Color Mix(const Color& a, const Color& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// One face being drawn.
struct Face {
  VectorPainter p{PIXELS};

  // The round face, shaded from top to bottom, with a rim and a soft shine.
  void Base(Color top = YELLOW_TOP, Color bottom = YELLOW_BOTTOM, Color rim = RIM) {
    // The rim is a full disc 0.02 larger than the face, so it must come first; the face then hides
    // all but its edge.
    p.Fill(Circle(CENTRE, FACE_RADIUS + 0.02f), rim);
    // The blend runs from y 0.1 to 0.9, so y 0.5 gives an even mix. The face reaches from 0.06 to
    // 0.94, and Mix's clamp keeps the ends in the pure colours.
    p.Fill(Circle(CENTRE, FACE_RADIUS),
           [top, bottom](Vec2 at) { return Mix(top, bottom, (at.y - 0.1f) / 0.8f); });
    p.Fill(Ellipse({0.36f, 0.22f}, {0.14f, 0.07f}), Color(1, 1, 1, 0.30f));
  }
  void OvalEyes(float height = 0.075f) {
    for (Vec2 e : {EYE_L, EYE_R}) {
      p.Fill(Ellipse(e, {0.05f, height}), FEATURE);
      // The glint's offset follows the eye's height, so it stays in the upper part of a flatter
      // eye; at the default height it is 0.034, as in OvalEye.
      p.Fill(Circle(e + Vec2(0.015f, -height * 0.45f), 0.017f), GLINT);
    }
  }
  void OvalEye(Vec2 e) {
    p.Fill(Ellipse(e, {0.05f, 0.075f}), FEATURE);
    p.Fill(Circle(e + Vec2(0.015f, -0.034f), 0.017f), GLINT);
  }
  // ^ ^: a closed, smiling eye.
  void HappyEye(Vec2 e) {
    // The upper half of an ellipse makes the arch; moving its centre down by 0.03 keeps the arch
    // near the eye's own position.
    p.Fill(Arc(e + Vec2(0, 0.03f), {0.065f, 0.06f}, 200, 340, LINE), FEATURE);
  }
  // A closed, resting eye: a downward curve.
  void ClosedEye(Vec2 e) {
    p.Fill(Arc(e - Vec2(0, 0.02f), {0.065f, 0.045f}, 20, 160, LINE), FEATURE);
  }
  void Cheeks() {
    p.Fill(Ellipse({0.24f, 0.58f}, {0.07f, 0.04f}), BLUSH);
    p.Fill(Ellipse({0.76f, 0.58f}, {0.07f, 0.04f}), BLUSH);
  }
  void SmileLine(float width = 0.20f, float depth = 0.14f, float y = 0.58f) {
    // The curve is lowest at y + depth, 0.72 by default, while its ends sit a little below y.
    p.Fill(Arc({0.5f, y}, {width, depth}, 20, 160, LINE), FEATURE);
  }
  // An upper arc, so y is the centre below the mouth: by default the curve peaks at 0.80 - 0.11 =
  // 0.69.
  void Frown(float y = 0.80f) { p.Fill(Arc({0.5f, y}, {0.15f, 0.11f}, 210, 330, LINE), FEATURE); }
  // An open smiling mouth: a straight top edge and a round bottom, with teeth and a tongue.
  void OpenSmile(float top = 0.58f, float halfWidth = 0.22f, float depth = 0.20f, bool teeth = true,
                 Color inside = MOUTH_INSIDE) {
    // The points cover only the lower half of the ellipse; closing the polygon joins its two ends,
    // which gives the straight upper edge.
    Shape mouth = Polygon(ArcPoints({0.5f, top}, {halfWidth, depth}, 0, 180, 32));
    p.Fill(mouth, inside);
    if (teeth) p.Fill(Intersect(mouth, Rect({0.2f, top - 0.01f}, {0.8f, top + 0.055f})), TEETH);
    // The tongue's circle is centred below the mouth and clipped to it, so only its top shows. By
    // default the centre is at 0.84 and the radius 0.121, which leaves a hump from about 0.72 down
    // to the mouth's bottom at 0.78.
    p.Fill(Intersect(mouth, Circle({0.5f, top + depth + 0.06f}, halfWidth * 0.55f)), TONGUE);
    // The outline goes on last to cover the edges where the teeth and tongue were clipped.
    p.Fill(Stroke(ArcPoints({0.5f, top}, {halfWidth, depth}, 0, 180, 32), 0.02f), FEATURE);
    p.Fill(Stroke({{0.5f - halfWidth, top}, {0.5f + halfWidth, top}}, 0.02f), FEATURE);
  }
  void Brow(Vec2 a, Vec2 b) { p.Fill(Stroke({a, b}, LINE), FEATURE); }
  void Tear(Vec2 top, float length) {
    // The sides widen from 0.06 to 0.09, the diameter of the circle below, so the two join without
    // a step. The drop ends 0.045 below top + length.
    p.Fill(Polygon({top + Vec2(-0.03f, 0), top + Vec2(0.03f, 0), top + Vec2(0.045f, length),
                    top + Vec2(-0.045f, length)}),
           TEAR_BLUE);
    p.Fill(Circle(top + Vec2(0, length), 0.045f), TEAR_BLUE);
  }
  eng::Sprite Done() {
    eng::Sprite s;
    s.texture = p.texture();
    return s;
  }
};

eng::Sprite Smile() {
  Face f;
  f.Base();
  f.OvalEyes();
  f.Cheeks();
  f.SmileLine();
  return f.Done();
}

eng::Sprite Laugh() {
  Face f;
  f.Base();
  f.HappyEye(EYE_L);
  f.HappyEye(EYE_R);
  f.OpenSmile(0.56f, 0.24f, 0.22f);
  return f.Done();
}

eng::Sprite Wink() {
  Face f;
  f.Base();
  f.OvalEye(EYE_L);
  f.HappyEye(EYE_R);
  f.Cheeks();
  f.SmileLine(0.19f, 0.13f, 0.60f);
  return f.Done();
}

eng::Sprite Love() {
  Face f;
  f.Base();
  for (Vec2 e : {EYE_L, EYE_R}) {
    f.p.Fill(Heart(e + Vec2(0, 0.01f), 0.17f), HEART_RED);
    f.p.Fill(Circle(e + Vec2(-0.035f, -0.025f), 0.018f), GLINT);
  }
  f.OpenSmile(0.60f, 0.18f, 0.15f, false);
  return f.Done();
}

eng::Sprite Cool() {
  Face f;
  f.Base();
  const Color glass{0.10f, 0.10f, 0.14f, 1.0f};
  for (float s : {-1.0f, 1.0f}) {
    // The mirrored centres are 0.36 and 0.64, the same x as the eyes these lenses stand in for.
    const float cx = 0.5f + s * 0.14f;
    f.p.Fill(Polygon({{cx - 0.12f, 0.33f},
                      {cx + 0.12f, 0.33f},
                      {cx + 0.10f, 0.45f},
                      {cx + 0.05f, 0.48f},
                      {cx - 0.05f, 0.48f},
                      {cx - 0.10f, 0.45f}}),
             glass);
    f.p.Fill(Stroke({{cx - 0.07f, 0.36f}, {cx - 0.03f, 0.36f}}, 0.02f), Color(1, 1, 1, 0.6f));
  }
  // One bar over both lenses' upper edges joins them and runs on towards the sides of the face as
  // the arms.
  f.p.Fill(Stroke({{0.13f, 0.35f}, {0.87f, 0.35f}}, 0.035f), glass);
  // The uneven sweep makes a smirk: the end at 15 degrees is at about (0.63, 0.63), the one at 125
  // degrees lower, at about (0.37, 0.69).
  f.p.Fill(Arc({0.47f, 0.60f}, {0.17f, 0.11f}, 15, 125, LINE), FEATURE);
  return f.Done();
}

eng::Sprite Sad() {
  Face f;
  f.Base();
  f.OvalEyes(0.065f);
  // The inner ends are higher than the outer ones (0.25 against 0.30), which reads as worry; Angry
  // slopes them the other way.
  f.Brow({0.26f, 0.30f}, {0.41f, 0.25f});
  f.Brow({0.74f, 0.30f}, {0.59f, 0.25f});
  f.Frown();
  return f.Done();
}

eng::Sprite Cry() {
  Face f;
  f.Base();
  f.ClosedEye(EYE_L);
  f.ClosedEye(EYE_R);
  f.Brow({0.26f, 0.29f}, {0.41f, 0.24f});
  f.Brow({0.74f, 0.29f}, {0.59f, 0.24f});
  f.Tear({0.33f, 0.45f}, 0.24f);
  f.Tear({0.67f, 0.45f}, 0.24f);
  // A wailing mouth: a round top and a flat bottom.
  Shape mouth = Polygon(ArcPoints({0.5f, 0.80f}, {0.14f, 0.13f}, 180, 360, 28));
  f.p.Fill(mouth, MOUTH_INSIDE);
  // The circle's top is at 0.76 and the mouth ends at 0.80, so clipping leaves a low tongue
  // resting on the flat edge.
  f.p.Fill(Intersect(mouth, Circle({0.5f, 0.84f}, 0.08f)), TONGUE);
  return f.Done();
}

eng::Sprite Angry() {
  Face f;
  f.Base({1.0f, 0.55f, 0.30f, 1.0f}, {0.88f, 0.20f, 0.14f, 1.0f}, {0.60f, 0.10f, 0.06f, 1.0f});
  f.OvalEyes(0.06f);
  f.Brow({0.24f, 0.26f}, {0.44f, 0.34f});
  f.Brow({0.76f, 0.26f}, {0.56f, 0.34f});
  f.Frown(0.82f);
  return f.Done();
}

eng::Sprite Surprised() {
  Face f;
  f.Base();
  for (Vec2 e : {EYE_L, EYE_R}) {
    f.p.Fill(Circle(e, 0.062f), FEATURE);
    f.p.Fill(Circle(e + Vec2(0.02f, -0.022f), 0.02f), GLINT);
    f.p.Fill(Arc(e - Vec2(0, 0.07f), {0.07f, 0.04f}, 200, 340, 0.035f), FEATURE);
  }
  f.p.Fill(Ellipse({0.5f, 0.70f}, {0.08f, 0.10f}), MOUTH_INSIDE);
  return f.Done();
}

eng::Sprite Sleepy() {
  Face f;
  f.Base();
  f.ClosedEye(EYE_L + Vec2(0, 0.04f));
  f.ClosedEye(EYE_R + Vec2(0, 0.04f));
  f.p.Fill(Ellipse({0.5f, 0.70f}, {0.05f, 0.04f}), MOUTH_INSIDE);
  const Color blue{0.30f, 0.55f, 1.0f, 1.0f};
  auto z = [&](Vec2 at, float s) {
    // Four points trace the letter in one stroke: across, diagonally back, across again. The line
    // width scales with the size, 0.028 for the larger letter.
    f.p.Fill(Stroke({at, at + Vec2(s, 0), at + Vec2(0, s), at + Vec2(s, s)}, s * 0.28f), blue);
  };
  z({0.70f, 0.08f}, 0.10f);
  z({0.84f, 0.02f}, 0.07f);
  return f.Done();
}

eng::Sprite Tongue() {
  Face f;
  f.Base();
  f.OvalEyes();
  // Clipping at y 0.6 flattens the tongue's root, and the mouth line drawn last passes over its
  // upper part.
  f.p.Fill(Intersect(Ellipse({0.56f, 0.70f}, {0.08f, 0.12f}), Rect({0.4f, 0.6f}, {0.7f, 0.9f})),
           TONGUE);
  f.p.Fill(Stroke({{0.56f, 0.66f}, {0.56f, 0.76f}}, 0.02f), Color(0.80f, 0.25f, 0.33f, 1.0f));
  f.SmileLine(0.22f, 0.06f, 0.60f);
  return f.Done();
}

eng::Sprite Kiss() {
  Face f;
  f.Base();
  f.ClosedEye(EYE_L);
  f.ClosedEye(EYE_R);
  f.Cheeks();
  // Puckered lips: a small "3" on its side.
  f.p.Fill(Arc({0.47f, 0.64f}, {0.05f, 0.04f}, 270, 450, LINE), FEATURE);
  // Sweeping from 270 to 450 degrees passes through 0, so the arc bulges to the right. The two
  // arcs span 0.60 to 0.68 and 0.68 to 0.76 and meet in the middle.
  f.p.Fill(Arc({0.47f, 0.72f}, {0.05f, 0.04f}, 270, 450, LINE), FEATURE);
  f.p.Fill(Heart({0.77f, 0.66f}, 0.14f), HEART_RED);
  return f.Done();
}

eng::Sprite Scared() {
  Face f;
  f.Base({0.55f, 0.70f, 1.0f, 1.0f}, {1.0f, 0.80f, 0.30f, 1.0f}, {0.35f, 0.40f, 0.70f, 1.0f});
  for (Vec2 e : {EYE_L, EYE_R}) {
    f.p.Fill(Circle(e, 0.075f), Color(1, 1, 1, 1));
    // Small pupils inside the larger whites, 0.032 against 0.075, give the stare.
    f.p.Fill(Circle(e, 0.032f), FEATURE);
  }
  f.Brow({0.24f, 0.26f}, {0.40f, 0.21f});
  f.Brow({0.76f, 0.26f}, {0.60f, 0.21f});
  f.p.Fill(Ellipse({0.5f, 0.72f}, {0.075f, 0.13f}), MOUTH_INSIDE);
  return f.Done();
}

eng::Sprite Sick() {
  Face f;
  f.Base({0.70f, 0.90f, 0.40f, 1.0f}, {0.40f, 0.70f, 0.25f, 1.0f}, {0.20f, 0.45f, 0.15f, 1.0f});
  // Squeezed eyes: > <.
  f.p.Fill(Stroke({{0.29f, 0.34f}, {0.41f, 0.40f}, {0.29f, 0.46f}}, LINE), FEATURE);
  f.p.Fill(Stroke({{0.71f, 0.34f}, {0.59f, 0.40f}, {0.71f, 0.46f}}, LINE), FEATURE);
  f.p.Fill(Stroke({{0.30f, 0.70f},
                   {0.37f, 0.65f},
                   {0.44f, 0.70f},
                   {0.50f, 0.65f},
                   {0.56f, 0.70f},
                   {0.63f, 0.65f},
                   {0.70f, 0.70f}},
                  LINE),
           FEATURE);
  f.Tear({0.82f, 0.30f}, 0.06f);  // a drop of sweat
  return f.Done();
}

eng::Sprite Devil() {
  Face f;
  const Color horn{0.85f, 0.10f, 0.20f, 1.0f};
  // The horns are painted before the base so that the face covers their roots.
  f.p.Fill(Polygon({{0.14f, 0.30f}, {0.12f, 0.04f}, {0.34f, 0.16f}}), horn);
  f.p.Fill(Polygon({{0.86f, 0.30f}, {0.88f, 0.04f}, {0.66f, 0.16f}}), horn);
  f.Base({0.78f, 0.52f, 1.0f, 1.0f}, {0.50f, 0.28f, 0.85f, 1.0f}, {0.30f, 0.12f, 0.55f, 1.0f});
  f.OvalEyes(0.06f);
  f.Brow({0.25f, 0.27f}, {0.44f, 0.33f});
  f.Brow({0.75f, 0.27f}, {0.56f, 0.33f});
  f.OpenSmile(0.60f, 0.22f, 0.14f, true, Color(0.30f, 0.06f, 0.20f, 1.0f));
  return f.Done();
}

eng::Sprite Dizzy() {
  Face f;
  f.Base();
  for (Vec2 e : {EYE_L, EYE_R}) {
    f.p.Fill(Stroke({e + Vec2(-0.05f, -0.05f), e + Vec2(0.05f, 0.05f)}, LINE), FEATURE);
    f.p.Fill(Stroke({e + Vec2(-0.05f, 0.05f), e + Vec2(0.05f, -0.05f)}, LINE), FEATURE);
  }
  f.p.Fill(Ellipse({0.5f, 0.70f}, {0.07f, 0.08f}), MOUTH_INSIDE);
  const Color star{1.0f, 0.95f, 0.40f, 1.0f};
  for (Vec2 s : {Vec2(0.18f, 0.12f), Vec2(0.82f, 0.14f)}) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
      // Ten points, 36 degrees apart, alternate between the outer and inner radius for a
      // five-pointed star. Starting at -90 puts the first tip straight up, at s.y - 0.07.
      const float a = (-90.0f + 36.0f * i) * 3.14159265f / 180.0f;
      const float r = i % 2 ? 0.03f : 0.07f;
      pts.emplace_back(s.x + r * std::cos(a), s.y + r * std::sin(a));
    }
    f.p.Fill(Polygon(pts), star);
  }
  return f.Done();
}

struct Entry {
  const char* name;
  eng::Sprite (*draw)();
};
// The order here is the order Names reports; a new face needs only its draw function and an entry.
const Entry FACES[] = {
    {"Smile", &Smile},         {"Laugh", &Laugh},   {"Wink", &Wink},     {"Love", &Love},
    {"Cool", &Cool},           {"Sad", &Sad},       {"Cry", &Cry},       {"Angry", &Angry},
    {"Surprised", &Surprised}, {"Sleepy", &Sleepy}, {"Tongue", &Tongue}, {"Kiss", &Kiss},
    {"Scared", &Scared},       {"Sick", &Sick},     {"Devil", &Devil},   {"Dizzy", &Dizzy},
};
}  // namespace

const std::vector<std::string>& Names() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Entry& e : FACES) n.emplace_back(e.name);
    return n;
  }();
  return names;
}

std::string PathOf(std::string_view name) {
  return std::string(PREFIX) + std::string(name);
}

eng::Sprite Draw(std::string_view name) {
  // Names must match exactly, including case and without the path prefix. A match is painted
  // afresh on each call.
  for (const Entry& e : FACES)
    if (name == e.name) return e.draw();
  return {};
}

void Register() {
  for (const Entry& e : FACES) {
    const std::string path = PathOf(e.name);
    // A path already present keeps its picture, which makes repeated calls harmless. The function
    // is passed on uncalled, so nothing is painted here.
    if (!eng::Sprites::Has(path)) eng::Sprites::Register(path, e.draw);
  }
}

}  // namespace mischief::EmojiPictures
