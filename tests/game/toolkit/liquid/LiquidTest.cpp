/*
 * Exercises the sloshing-liquid component and its variants against a world advanced in 1/60 s
 * frames, or by calling Step directly where a test needs its own frame time. Movement, turns and
 * shakes feed two decaying amplitudes, wobbleAmountToAddX and wobbleAmountToAddZ. A step turns
 * these into the tilts wobbleAmountX and wobbleAmountZ and writes them to the liquid's material,
 * from which the tests read them back. The fill level takes a separate path, from SetProgress
 * through the material to the fraction the shading code computes. The last tests cover the simple,
 * coffee and prank versions, which differ in when they read their colour, how they fill and
 * whether motion stirs them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LiquidShading.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/toolkit/Liquid.h"
#include "game/toolkit/LiquidCoffee.h"
#include "game/toolkit/LiquidPrankCoffee.h"
#include "game/toolkit/LiquidSimple.h"

namespace mischief {
namespace {

using eng::Color;
using eng::Vec3;

// One frame of the world's clock: 120 frames add 2 s to a liquid's time. Expected decays are
// written with it, as a factor of 1 - DT a frame.
constexpr float DT = 1.0f / 60.0f;

class LiquidTest : public ::testing::Test {
 protected:
  // The renderer goes on before the liquid, because a plain Liquid has already read its colour
  // from the material when AddComponent returns. Without a material argument the call gets a new
  // one of its own, so liquids share a source material only when a test passes it in.
  template <class T = Liquid>
  T& Make(Vec3 pos = Vec3(0.0f), std::shared_ptr<eng::Material> mat = nullptr) {
    auto& go = eng::GameObject::Create("liquid");
    go.transform().SetPosition(pos);
    go.AddComponent<eng::MeshRenderer>(eng::Primitives::Cylinder(0.3f, 0.8f),
                                       mat ? mat : Liquid::NewMaterial(Color(0.2f, 0.5f, 0.9f, 1)));
    return go.AddComponent<T>();
  }
  // Dereferences rend, so it is for liquids that have a renderer; the test with a bare object
  // reads the liquid through its own getters instead.
  static eng::Material& Mat(Liquid& l) { return l.rend->material(); }
  // Covers the state that one step hands to the next. A NaN there would feed into the following
  // frames and not go away, so finite values after a few frames show that none got in.
  static bool Finite(const Liquid& l) {
    return std::isfinite(l.wobbleAmountX) && std::isfinite(l.wobbleAmountZ) &&
           std::isfinite(l.wobbleAmountToAddX) && std::isfinite(l.wobbleAmountToAddZ) &&
           std::isfinite(l.velocity.x) && std::isfinite(l.velocity.z) && std::isfinite(l.time);
  }
  // GameObject::Create is given no world, so this member has to exist before a test creates
  // objects. Being part of the fixture, it is new for each test and nothing carries over.
  eng::World world;
};

// The liquid stands at the origin, where lastPos starts, so no first-frame kick disturbs it and
// the tilts are exactly zero. The fallback of -1 tells a property that was never written from one
// written as 0. The clock starts at 0.5 s, so 120 frames bring it to 2.5 s.
TEST_F(LiquidTest, AtRestTheSurfaceStaysFlatAndTheFillIsWrittenEveryFrame) {
  Liquid& l = Make();
  Mat(l).SetFloat(Liquid::FILL_AMOUNT, 0.3f);  // overwritten from progress on the next frame
  world.RunFrames(120);
  EXPECT_EQ(l.wobbleAmountX, 0.0f);
  EXPECT_EQ(l.wobbleAmountZ, 0.0f);
  EXPECT_EQ(Mat(l).GetFloat(Liquid::WOBBLE_X, -1.0f), 0.0f);
  EXPECT_EQ(Mat(l).GetFloat(Liquid::WOBBLE_Z, -1.0f), 0.0f);
  EXPECT_EQ(Mat(l).GetFloat(Liquid::FILL_AMOUNT, -1.0f), 0.0f);
  EXPECT_NEAR(l.time, 0.5f + 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(l.pulse, Liquid::TWO_PI);
}

// With a MaxWobble of 0.03, Shake limits the magnitude to 1 either way: 10 adds 0.03 and 0.5 adds
// 0.015. ShakeImmediately allows four times as much, so 2 adds 0.06 and 10 stops at 0.12. NaN adds
// nothing, as it could never decay out of the amplitude.
TEST_F(LiquidTest, ShakesAddBoundedAmountsToBothAxes) {
  struct Case {
    bool immediate;
    float magnitude;
    float added;
  };
  const Case cases[] = {{false, 10.0f, 0.03f},  {true, 10.0f, 0.12f},  {false, -10.0f, -0.03f},
                        {true, -10.0f, -0.12f}, {false, 0.5f, 0.015f}, {true, 2.0f, 0.06f},
                        {false, NAN, 0.0f}};
  for (const Case& c : cases) {
    // Amplitudes add up over calls, so each case needs a fresh liquid. No frame runs before the
    // check, which therefore sees the amount before any decay.
    Liquid& l = Make();
    c.immediate ? l.ShakeImmediately(c.magnitude) : l.Shake(c.magnitude);
    EXPECT_NEAR(l.wobbleAmountToAddX, c.added, 1e-6f) << c.immediate << " " << c.magnitude;
    EXPECT_NEAR(l.wobbleAmountToAddZ, c.added, 1e-6f) << c.immediate << " " << c.magnitude;
  }
}

// At the default Recovery a frame keeps 59/60 of the amplitude, and 60 frames keep (59/60)^60,
// about 0.365. The negative start value shows that both signs shrink towards zero.
TEST_F(LiquidTest, SloshDecaysToAThirdInASecondAndNeverOvershoots) {
  Liquid& l = Make();
  l.wobbleAmountToAddX = 1.0f;
  l.wobbleAmountToAddZ = -0.5f;
  world.RunFrames(60);
  EXPECT_NEAR(l.wobbleAmountToAddX, 0.365f, 0.003f);
  EXPECT_NEAR(l.wobbleAmountToAddZ, -0.1825f, 0.002f);

  // A decay faster than the frame stops at zero instead of flipping the sign each frame.
  Liquid& fast = Make();
  // 500 / 60 is about 8.3, so an unlimited decay would multiply the amplitude by -7.3 each frame
  // and grow without end. Limited to 1, it leaves exactly 0.
  fast.Recovery = 500.0f;
  fast.Shake(1.0f);
  world.Frame();
  EXPECT_EQ(fast.wobbleAmountToAddX, 0.0f);
  EXPECT_EQ(fast.wobbleAmountX, 0.0f);
}

// The x axis runs one second ahead of z on the same sine. At a WobbleSpeed of 1 that lead would be
// a whole period and both tilts would be equal, so 0.75 is used to tell them apart: 0.18 * sin(2
// pi * 1.2) is about 0.171 for x, and 0.18 * sin(2 pi * 0.45) about 0.056 for z.
TEST_F(LiquidTest, TheTiltIsTheAmplitudeOnATwoPhaseOscillation) {
  Liquid& l = Make();
  l.WobbleSpeed = 0.75f;
  l.wobbleAmountToAddX = 0.2f;
  l.wobbleAmountToAddZ = 0.2f;
  l.Step(0.1f);  // time 0.6; amplitudes decay by 10 %
  const float amp = 0.2f * 0.9f, w = Liquid::TWO_PI * 0.75f;
  EXPECT_NEAR(l.wobbleAmountX, amp * std::sin(w * 1.6f), 1e-5f);
  EXPECT_NEAR(l.wobbleAmountZ, amp * std::sin(w * 0.6f), 1e-5f);
  EXPECT_EQ(Mat(l).GetFloat(Liquid::WOBBLE_X), l.wobbleAmountX);
  EXPECT_EQ(Mat(l).GetFloat(Liquid::WOBBLE_Z), l.wobbleAmountZ);
}

// Thirty capped kicks of -0.03, each decaying by 1/60 a frame, build up to about -0.71, well past
// the 0.35 asked for. Over the 240 still frames the amplitude falls to about 1.8 % of that, under
// the 5 % limit.
TEST_F(LiquidTest, ASidewaysMoveSloshesAlongItsAxisThenDiesAway) {
  Liquid& l = Make();
  world.Frame();
  // 0.5 s at 1.2 units per second along x: each frame adds MaxWobble * 1.2, capped.
  for (int i = 0; i < 30; ++i) {
    l.transform().SetPosition(l.transform().position() + Vec3(1.2f * DT, 0, 0));
    world.Frame();
  }
  EXPECT_NEAR(l.velocity.x, -1.2f, 1e-3f);  // from the last position towards the old one
  EXPECT_EQ(l.wobbleAmountToAddZ, 0.0f);
  const float peak = std::abs(l.wobbleAmountToAddX);
  EXPECT_GT(peak, 0.35f);
  EXPECT_LT(l.wobbleAmountToAddX, 0.0f);

  // Standing still: the surface swings both ways under a shrinking envelope.
  float maxEarly = 0.0f, maxLate = 0.0f;
  bool positive = false, negative = false;
  // The tilt swings once a second at the default speed, so each 60-frame window holds a full swing
  // and its maximum is a fair measure of the envelope. By frame 180 the envelope is down to about
  // 5 %, inside the 10 % allowed.
  for (int i = 0; i < 240; ++i) {
    world.Frame();
    const float x = l.wobbleAmountX;
    positive |= x > 0.01f;
    negative |= x < -0.01f;
    if (i < 60) maxEarly = std::max(maxEarly, std::abs(x));
    if (i >= 180) maxLate = std::max(maxLate, std::abs(x));
  }
  EXPECT_TRUE(positive && negative);
  EXPECT_GT(maxEarly, 0.2f);
  EXPECT_LT(maxLate, maxEarly * 0.1f);
  EXPECT_LT(std::abs(l.wobbleAmountToAddX), peak * 0.05f);
}

// The angle difference has to be taken the short way round. With angles kept in 0 to 360, a plain
// subtraction from 358 to 0 would read as -358 degrees and hit the cap instead of giving a small
// positive kick.
TEST_F(LiquidTest, ATiltSloshesAcrossTheTurnAndATurnThroughZeroIsASmallTurn) {
  // Turning about z sloshes along x, about x along z; 2 degrees a frame for 10 frames. The
  // run through 0 (from -10 to +10 degrees) must slosh exactly like the same turn elsewhere.
  struct Case {
    Vec3 axis;
    float from;
  };
  // The order matters below: entries 0 and 1 turn about z, 2 and 3 about x, and the second of each
  // pair passes through zero.
  const Case cases[] = {{Vec3(0, 0, 1), 20.0f},
                        {Vec3(0, 0, 1), -10.0f},
                        {Vec3(1, 0, 0), 20.0f},
                        {Vec3(1, 0, 0), -10.0f}};
  std::vector<float> amounts;
  for (const Case& c : cases) {
    Liquid& l = Make();
    l.transform().SetEulerAngles(c.axis * c.from);
    l.Step(DT);  // settles lastRot at the start angle (one capped kick from zero)
    // Drops the kick from the settling step, so the amounts compared come from the ten turning
    // steps alone.
    l.wobbleAmountToAddX = l.wobbleAmountToAddZ = 0.0f;
    for (int i = 1; i <= 10; ++i) {
      l.transform().SetEulerAngles(c.axis * (c.from + 2.0f * static_cast<float>(i)));
      l.Step(DT);
    }
    const bool aboutZ = c.axis.z > 0.0f;
    const float along = aboutZ ? l.wobbleAmountToAddX : l.wobbleAmountToAddZ;
    const float across = aboutZ ? l.wobbleAmountToAddZ : l.wobbleAmountToAddX;
    EXPECT_NEAR(across, 0.0f, 1e-6f);
    EXPECT_GT(along, 0.0f) << c.from;
    // Ten kicks of 0.0012 would add up to 0.012; decay between them leaves about 93 %, or 0.0111.
    amounts.push_back(along);
  }
  // 0.2 * (2 / 10) * 0.03 a frame, decaying by 1/60 a frame.
  EXPECT_NEAR(amounts[0], 0.0012f * 10.0f * 0.93f, 0.0004f);
  EXPECT_NEAR(amounts[1], amounts[0], 1e-5f);
  EXPECT_NEAR(amounts[3], amounts[2], 1e-5f);
}

// lastPos starts at the origin, so the first frame sees a jump from there. Along x that is -5 / DT
// = -300 units per second and along z +180, and both are cut to 0.03 in their own direction. The
// second frame finds no movement and just decays.
TEST_F(LiquidTest, TheFirstFrameAwayFromTheOriginGetsOneCappedKick) {
  Liquid& l = Make(Vec3(5.0f, 1.0f, -3.0f));
  world.Frame();
  EXPECT_FLOAT_EQ(l.wobbleAmountToAddX, -0.03f);
  EXPECT_FLOAT_EQ(l.wobbleAmountToAddZ, 0.03f);
  world.Frame();
  EXPECT_FLOAT_EQ(l.wobbleAmountToAddX, -0.03f * (1.0f - DT));
  EXPECT_EQ(l.lastPos, Vec3(5.0f, 1.0f, -3.0f));
}

// Speed is distance over frame time, so a zero frame time must skip the motion step instead of
// dividing by it. lastPos has to stay behind as well, or the jump made during the pause would be
// lost.
TEST_F(LiquidTest, AZeroFrameTimeKeepsEverythingFiniteAndTheMoveForTheNextFrame) {
  Liquid& l = Make();
  world.Frame();
  l.Shake(1.0f);
  const float before = l.wobbleAmountToAddX;
  // The game paused (time scale 0) while the container jumps.
  world.clock.timeScale = 0.0;
  l.transform().SetPosition(Vec3(0.5f, 0, 0));
  l.transform().SetEulerAngles(Vec3(0, 0, 30));
  world.RunFrames(3);
  // A direct step of zero checks the component itself, apart from how the paused clock hands out
  // frame times.
  l.Step(0.0f);
  EXPECT_TRUE(Finite(l));
  EXPECT_TRUE(std::isfinite(Mat(l).GetFloat(Liquid::WOBBLE_X)));
  EXPECT_TRUE(std::isfinite(Mat(l).GetFloat(Liquid::WOBBLE_Z)));
  EXPECT_EQ(l.wobbleAmountToAddX, before);  // neither decayed nor kicked
  EXPECT_EQ(l.lastPos, Vec3(0.0f));
  // Time runs again: the jump counts once, within the usual cap.
  world.clock.timeScale = 1.0;
  world.Frame();
  EXPECT_TRUE(Finite(l));
  // Decay comes first and the new kick is added whole: 0.03 * 59/60 - 0.03 is about -0.0005. The
  // move and the turn about z both act on x, yet together they stay within one cap.
  EXPECT_NEAR(l.wobbleAmountToAddX, before * (1.0f - DT) - 0.03f, 1e-6f);
  EXPECT_EQ(l.lastPos, Vec3(0.5f, 0, 0));
}

// The fill is emptyLiquidLevel - increaseSpeed * p, so it falls as the liquid rises: 0.8 - 0.6 *
// 0.5 = 0.5. Progress is not limited to 1, and p = 2 gives 0. The material is read without running
// a frame, so SetProgress has to write it itself.
TEST_F(LiquidTest, ProgressMapsToTheFillValueAtOnce) {
  struct Case {
    float empty, speed, p, fill;
  };
  const Case cases[] = {{1.0f, 0.5f, 0.0f, 1.0f},
                        {1.0f, 0.5f, 1.0f, 0.5f},
                        {1.0f, 0.5f, 0.5f, 0.75f},
                        {1.0f, 0.5f, 2.0f, 0.0f},
                        {0.8f, 0.6f, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    Liquid& l = Make();
    l.emptyLiquidLevel = c.empty;
    l.increaseSpeed = c.speed;
    l.SetProgress(c.p);
    EXPECT_FLOAT_EQ(l.progress, c.fill) << c.p;
    EXPECT_FLOAT_EQ(Mat(l).GetFloat(Liquid::FILL_AMOUNT, -1.0f), c.fill) << c.p;
  }
}

// The fraction is (empty - fill) / (empty - full), limited to 0..1, with ends of 1 and 0.5 unless
// the material sets others: 0.75 gives 0.25 / 0.5 = 0.5. A material without a fill value counts as
// half full, and NaN as empty.
TEST_F(LiquidTest, TheShaderPlacesTheSurfaceFromTheFillValueWithinTheContainer) {
  struct Case {
    bool set;
    float fill;
    float fraction;
  };
  const Case cases[] = {{true, 1.0f, 0.0f}, {true, 0.75f, 0.5f},    {true, 0.5f, 1.0f},
                        {true, 0.1f, 1.0f}, {true, 1.4f, 0.0f},     {false, 0.0f, 0.5f},
                        {true, NAN, 0.0f},  {true, -INFINITY, 1.0f}};
  for (const Case& c : cases) {
    eng::Material m(eng::Shaders::LIQUID);
    if (c.set) m.SetFloat(Liquid::FILL_AMOUNT, c.fill);
    EXPECT_FLOAT_EQ(eng::LiquidFillFraction(m), c.fraction) << c.fill;
  }
  // Other ends from scene data, and ends that leave no range.
  eng::Material m(eng::Shaders::LIQUID);
  // The ends may run the other way round: from 0 to 2, a fill of 0.5 is a quarter.
  m.SetFloat("_FillEmpty", 0.0f);
  m.SetFloat("_FillFull", 2.0f);
  m.SetFloat(Liquid::FILL_AMOUNT, 0.5f);
  EXPECT_FLOAT_EQ(eng::LiquidFillFraction(m), 0.25f);
  // Both ends are now 0 and leave nothing to divide by. A fill past that point reads as full, one
  // exactly on it as empty.
  m.SetFloat("_FillFull", 0.0f);
  EXPECT_FLOAT_EQ(eng::LiquidFillFraction(m), 1.0f);
  m.SetFloat(Liquid::FILL_AMOUNT, 0.0f);
  EXPECT_FLOAT_EQ(eng::LiquidFillFraction(m), 0.0f);
}

// Two liquids are built from one material. Writing through the first must reach its renderer's own
// copy, or recolouring one cup would recolour all that share the source.
TEST_F(LiquidTest, ColoursAndTextureGoToTheLiquidsOwnMaterial) {
  auto shared = Liquid::NewMaterial(Color(0.4f, 0.2f, 0.1f, 1));
  Liquid& a = Make(Vec3(0.0f), shared);
  Liquid& b = Make(Vec3(0.0f), shared);
  EXPECT_EQ(a.originalColor, Color(0.4f, 0.2f, 0.1f, 1));

  const Color ink(0.1f, 0.8f, 0.3f, 1), light = ink + (Color(1.0f) - ink) * 0.5f;
  a.SetColor(ink);
  a.SetTopColor(light);
  EXPECT_EQ(a.GetColor(), ink);
  EXPECT_EQ(a.GetTopColor(), light);
  EXPECT_EQ(Mat(a).GetColor(Liquid::TINT), ink);
  EXPECT_EQ(Mat(a).GetColor(Liquid::TOP_COLOR), light);
  EXPECT_EQ(a.originalColor, Color(0.4f, 0.2f, 0.1f, 1));  // read once, when created

  auto tex = eng::Texture::Create(4, 4, Color(1, 0, 0, 1));
  a.SetTexture(tex);
  a.SetTextureAlpha(0.4f);
  EXPECT_EQ(Mat(a).mainTexture(), tex);
  EXPECT_EQ(Mat(a).GetTexture(Liquid::MAIN_TEX), tex);
  EXPECT_FLOAT_EQ(Mat(a).GetFloat(Liquid::TEX_ALPHA), 0.4f);

  // The other liquid and the shared material are untouched.
  EXPECT_EQ(b.GetColor(), Color(0.4f, 0.2f, 0.1f, 1));
  EXPECT_EQ(shared->GetColor(Liquid::TINT), Color(0.4f, 0.2f, 0.1f, 1));
  EXPECT_EQ(shared->mainTexture(), nullptr);
  EXPECT_FALSE(shared->HasFloat(Liquid::FILL_AMOUNT));
}

// Setters have nowhere to write here and must do nothing, and GetColor falls back to opaque black.
// The level is still worked out: 1 - 0.5 * 1 = 0.5.
TEST_F(LiquidTest, WithoutARendererTheDriverStillRunsAndReadsBlack) {
  auto& go = eng::GameObject::Create("bare");
  Liquid& l = go.AddComponent<Liquid>();
  l.SetColor(Color(1.0f));
  l.SetProgress(1.0f);
  l.Shake(1.0f);
  world.RunFrames(5);
  EXPECT_EQ(l.GetColor(), Color(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(l.progress, 0.5f);
  EXPECT_TRUE(Finite(l));
}

// Both liquids are recoloured before the first frame. The full one took its originalColor when it
// was created and keeps the authored colour; the simple one reads it on its first frame and so
// gets the later one.
TEST_F(LiquidTest, TheSimpleLiquidSloshesButHasNoLevelAndReadsItsColourWhenItStarts) {
  const Color authored(0.2f, 0.5f, 0.9f, 1), later(0.9f, 0.1f, 0.1f, 1);
  Liquid& full = Make(Vec3(2.0f, 0, 0));
  LiquidSimple& simple = Make<LiquidSimple>(Vec3(2.0f, 0, 0));
  full.SetColor(later);
  simple.SetColor(later);  // before its first frame
  world.Frame();
  EXPECT_EQ(full.originalColor, authored);
  EXPECT_EQ(simple.originalColor, later);
  EXPECT_FLOAT_EQ(simple.wobbleAmountToAddX, -0.03f);  // the same first-frame kick
  EXPECT_FALSE(Mat(simple).HasFloat(Liquid::FILL_AMOUNT));
  EXPECT_TRUE(Mat(simple).HasFloat(Liquid::WOBBLE_X));
}

// Fill falls from 1 (empty) by 0.016 a drop, so three drops leave 0.952. The drops start 0.5 apart
// so that they don't touch, and fall right through the trigger box; each must count once, however
// many frames it spends inside.
TEST_F(LiquidTest, TheCoffeeCupStartsEmptyAndEachDropRaisesAndStirsIt) {
  LiquidCoffee& cup = Make<LiquidCoffee>();
  EXPECT_FLOAT_EQ(cup.progress, 1.0f);
  auto& zone = cup.gameObject().AddComponent<eng::BoxCollider2D>();
  zone.SetSize(eng::Vec2(2.0f, 1.0f));
  zone.SetTrigger(true);
  for (int i = 0; i < 3; ++i) {
    auto& drop = eng::GameObject::Create("drop");
    drop.transform().SetPosition(Vec3(-0.5f + 0.5f * static_cast<float>(i), 2.0f, 0));
    drop.AddComponent<eng::CircleCollider2D>().SetRadius(0.05f);
    drop.AddComponent<eng::Rigidbody2D>();
  }
  world.RunFor(1.5);
  EXPECT_NEAR(cup.progress, 1.0f - 3 * 0.016f, 1e-5f);
  EXPECT_FLOAT_EQ(Mat(cup).GetFloat(Liquid::FILL_AMOUNT), cup.progress);

  // One drop adds 5 % of MaxWobble to both amplitudes and is written at once.
  auto& other = eng::GameObject::Create("one").AddComponent<eng::CircleCollider2D>();
  cup.wobbleAmountToAddX = cup.wobbleAmountToAddZ = 0.0f;
  // Called by hand with no frame after it, so the amplitudes are read before decay and the fill
  // must already be in the material.
  cup.OnTriggerEnter2D(other);
  EXPECT_FLOAT_EQ(cup.wobbleAmountToAddX, 0.0015f);
  EXPECT_FLOAT_EQ(cup.wobbleAmountToAddZ, 0.0015f);
  EXPECT_FLOAT_EQ(Mat(cup).GetFloat(Liquid::FILL_AMOUNT), 1.0f - 4 * 0.016f);
}

// The cup moves on both axes each frame and no amplitude builds up. The texture offset x follows
// the world's time at 0.05 a second, and offset y is set to 0 whatever the material held before.
TEST_F(LiquidTest, ThePrankCoffeeIgnoresMotionAndScrollsItsTexture) {
  LiquidPrankCoffee& cup = Make<LiquidPrankCoffee>(Vec3(3.0f, 0, 0));
  Mat(cup).SetVector("_MainTex_ST", eng::Vec4(2.0f, 1.0f, 0.5f, 0.5f));
  cup.SetProgress(0.2f);
  for (int i = 0; i < 60; ++i) {
    cup.transform().SetPosition(cup.transform().position() + Vec3(0.05f, 0, 0.05f));
    world.Frame();
  }
  EXPECT_EQ(cup.wobbleAmountToAddX, 0.0f);
  EXPECT_EQ(cup.wobbleAmountZ, 0.0f);
  EXPECT_FLOAT_EQ(Mat(cup).GetFloat(Liquid::FILL_AMOUNT), 0.9f);
  const eng::Vec4 st = Mat(cup).GetVector("_MainTex_ST");
  EXPECT_NEAR(st.z, static_cast<float>(world.clock.Time()) * 0.05f, 1e-6f);
  EXPECT_EQ(st.w, 0.0f);
  EXPECT_EQ(eng::Vec2(st.x, st.y), eng::Vec2(2.0f, 1.0f));  // the tiling is kept
  // Shakes still work. One frame of decay leaves 0.03 * 59/60 = 0.0295, just over the bound.
  cup.Shake(1.0f);
  world.Frame();
  EXPECT_GT(cup.wobbleAmountToAddX, 0.029f);
}

}  // namespace
}  // namespace mischief
