/*
 * Builds the scenery in code: a lawn with a square gap, a paintable piece of ground that fills it,
 * the pit below, and the marker, shovel, hand, dirt bursts and leaf pile used during play. The
 * pieces fit through shared measures: DIG_AREA_SIZE sets the gap, the paintable plane and the
 * pit's colliders, while STRIPE and StripeColour keep lawn and texture in step. The hand and the
 * leaves are returned inactive, to be switched on when needed. Fixed random seeds give the same
 * leaves and flowers in every run.
 */
#include "game/minigames/dighole/DigHoleGarden.h"

#include <cmath>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/ParticlePresets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/time/Random.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/minigames/dighole/DigHoleTemplate.h"
#include "game/minigames/dighole/DigWithMouse.h"

namespace mischief::dighole {

namespace {
using eng::Color;
using eng::Vec3;

// Slightly under half the dig area (four stripes make 3.4, half is 1.7), so the round wall stays
// inside the square gap.
constexpr float PIT_RADIUS = 1.65f;
constexpr float STRIPE = 0.85f;  // DIG_AREA_SIZE is four of them
// A whole number of stripes per side puts strip edges at multiples of STRIPE, so the dig area's
// edges at -1.7 and 1.7 fall between two strips and none has to be cut lengthwise.
constexpr float LAWN_HALF_WIDTH = 19 * STRIPE;
constexpr float LAWN_FRONT = 9.0f;
constexpr float LAWN_BACK = -22.0f;
constexpr int LEAF_COUNT = 96;
constexpr float BURY_CLIP_SECONDS = 1.4f;
constexpr float PI = 3.14159265f;

const Color PIT_FLOOR{0.27f, 0.18f, 0.11f, 1.0f};
const Color MARKER{1.0f, 0.93f, 0.55f, 1.0f};

// A lawn piece: a slab whose top is the ground, solid for items that land outside the hole.
void Lawn(eng::Transform& parent, const Color& colour, float x0, float x1, float z0, float z1) {
  // Needs x0 < x1 and z0 < z1. At 0.2 thick and centred on y -0.1, the slab has its top at y 0,
  // and the collider takes the same size so items rest on the visible grass.
  const Vec3 size(x1 - x0, 0.2f, z1 - z0);
  eng::MeshRenderer& r = AddPart(parent, "Lawn", Shapes::Box(size), colour,
                                 {Vec3((x0 + x1) / 2, -0.1f, (z0 + z1) / 2)});
  r.gameObject().AddComponent<eng::BoxCollider>().SetSize(size);
}

// Mown stripes along z, STRIPE wide, alternating two greens; the dig area's texture carries
// the same stripes so the ground reads as one lawn.
Color StripeColour(float x) {
  // Rounds down rather than toward zero: x 0.5 gives 0 and x -0.5 gives -1, two different greens.
  // Truncation would give 0 for both and a stripe of double width around the middle.
  const int k = static_cast<int>(std::floor(x / STRIPE));
  return (k & 1) ? Palette::Shade(Palette::GRASS, 0.9f) : Palette::GRASS;
}

std::shared_ptr<eng::Mesh> PitWall() {
  return CachedMesh("dighole:pitwall", [] {
    eng::MeshBuilder b;
    b.AddGrid(40, 2, [](float u, float v, Vec3& p, Vec3& n) {
      // One turn around the pit for u from 0 to 1, while v goes from the rim at y 0 down to the
      // floor. The normals point at the axis because the wall is seen from inside.
      const float a = -2.0f * PI * u;
      p = Vec3(PIT_RADIUS * std::cos(a), -v * PIT_DEPTH, PIT_RADIUS * std::sin(a));
      n = Vec3(-std::cos(a), 0.0f, -std::sin(a));
    });
    return b.Build("PitWall");
  });
}

}  // namespace

// The hole under the dig area: earth walls and floor seen through the painted-away ground, and
// colliders that keep dropped items inside.
void BuildPit(eng::Transform& root) {
  eng::GameObject& pit = eng::GameObject::Create("Pit", &root);
  eng::Transform& t = pit.transform();
  // Cloned so that the double-sided setting stays on this wall and does not reach other users of
  // the same lit material.
  auto wallMat = ContentMaterials::Lit(PIT_WALL)->Clone();
  wallMat->doubleSided = true;
  AddPart(t, "Wall", PitWall(), wallMat);
  AddPart(t, "Floor", Shapes::Cylinder(PIT_RADIUS, 0.05f, 40), PIT_FLOOR, {Vec3(0, -PIT_DEPTH, 0)});
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 0.9 rad make 6.3, about one full turn, so the clods form an even ring.
    const float a = static_cast<float>(i) * 0.9f;
    AddPart(t, "Clod", Shapes::Sphere(0.12f), Palette::Shade(PIT_FLOOR, 0.85f),
            {Vec3(0.9f * std::cos(a), -PIT_DEPTH + 0.03f, 0.9f * std::sin(a)), Vec3(0),
             Vec3(1.2f, 0.5f, 1.0f)});
  }
  // Collision only: these boxes have no renderer, and the round wall and floor above are what the
  // player sees.
  auto solid = [&t](const char* name, Vec3 at, Vec3 size) {
    eng::GameObject& go = eng::GameObject::Create(name, &t);
    go.transform().SetLocalPosition(at);
    go.AddComponent<eng::BoxCollider>().SetSize(size);
  };
  const float half = DIG_AREA_SIZE / 2;
  // Centred 0.1 below the pit's depth and 0.2 thick, so its top lies exactly at -PIT_DEPTH. The
  // four walls stand on the dig area's edges and run from there up to the ground.
  solid("FloorSolid", Vec3(0, -PIT_DEPTH - 0.1f, 0), Vec3(DIG_AREA_SIZE, 0.2f, DIG_AREA_SIZE));
  solid("WallN", Vec3(0, -PIT_DEPTH / 2, -half), Vec3(DIG_AREA_SIZE, PIT_DEPTH, 0.1f));
  solid("WallS", Vec3(0, -PIT_DEPTH / 2, half), Vec3(DIG_AREA_SIZE, PIT_DEPTH, 0.1f));
  solid("WallW", Vec3(-half, -PIT_DEPTH / 2, 0), Vec3(0.1f, PIT_DEPTH, DIG_AREA_SIZE));
  solid("WallE", Vec3(half, -PIT_DEPTH / 2, 0), Vec3(0.1f, PIT_DEPTH, DIG_AREA_SIZE));
}

// The ground over the hole: grass in a texture the digging erases (alpha-tested away).
eng::PaintableSurface& BuildDigArea(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("DigArea", &root);
  auto mat = eng::Material::Create(eng::Shaders::LIT);
  mat->renderQueue = eng::RenderQueue::ALPHA_TEST;
  // Texels whose alpha falls below one half are not drawn, so erasing alpha opens a view into the
  // pit.
  mat->SetFloat("_Cutoff", 0.5f);
  auto plane = Shapes::Plane(DIG_AREA_SIZE, DIG_AREA_SIZE);
  go.AddComponent<eng::MeshRenderer>(plane, mat);
  // A trigger: rays from the finger hit it (and report texture coordinates), items fall
  // through it into the hole.
  auto& col = go.AddComponent<eng::MeshCollider>();
  // Made from the same plane that is drawn, so a hit's texture coordinates name the texel seen
  // under the finger.
  col.SetMesh(eng::PaintableSurface::CollisionMeshOf(*plane));
  col.SetTrigger(true);
  auto& surface = go.AddComponent<eng::PaintableSurface>();
  surface.width = surface.height = DIG_AREA_TEXELS;
  eng::Texture& tex = *surface.texture();
  std::vector<uint8_t>& px = tex.MutablePixels();
  for (int x = 0; x < tex.width(); ++x) {
    // Takes the middle of each texel column: the first lies half a texel inside the left edge, the
    // last half a texel inside the right. Stripes run along z, so one colour serves the whole
    // column.
    const float wx = ((static_cast<float>(x) + 0.5f) / tex.width() - 0.5f) * DIG_AREA_SIZE;
    const Color c = StripeColour(wx);
    for (int y = 0; y < tex.height(); ++y) {
      uint8_t* p = &px[(static_cast<size_t>(y) * tex.width() + x) * 4];
      p[0] = static_cast<uint8_t>(std::lround(c.r * 255));
      p[1] = static_cast<uint8_t>(std::lround(c.g * 255));
      p[2] = static_cast<uint8_t>(std::lround(c.b * 255));
      // Fully opaque, so the ground starts closed.
      p[3] = 255;
    }
  }
  return surface;
}

// The marked spot: a ring with four ticks, lying on the grass.
eng::GameObject& BuildMarker(eng::Transform& marker) {
  eng::GameObject& ring = eng::GameObject::Create("MarkerRing", &marker);
  eng::Transform& t = ring.transform();
  // Lifted a little off the grass, as two surfaces at the same height would flicker.
  t.SetLocalPosition(Vec3(0, 0.012f, 0));
  AddPart(t, "Ring", Shapes::Torus(HOLE_RADIUS, 0.035f, 40, 6), MARKER,
          {Vec3(0), Vec3(0), Vec3(1, 0.25f, 1)});
  for (int i = 0; i < 4; ++i) {
    // Ticks at 45, 135, 225 and 315 degrees. With sine for x and cosine for z, a turn of the same
    // angle about y points each tick's long side away from the centre.
    const float a = static_cast<float>(i) * 90.0f + 45.0f;
    const float r = HOLE_RADIUS * 0.55f;
    const float rad = a * PI / 180.0f;
    AddPart(t, "Tick", Shapes::Box(Vec3(0.07f, 0.01f, 0.26f)), MARKER,
            {Vec3(r * std::sin(rad), 0, r * std::cos(rad)), Vec3(0, a, 0)});
  }
  return ring;
}

eng::GameObject& BuildShovel(eng::Transform& root) {
  eng::GameObject& go = eng::GameObject::Create("Shovel", &root);
  go.transform().SetPosition(DigWithMouse::SHOVEL_PARK);
  // Scales every measure below: the handle's 1.0 becomes 1.45 in the world.
  go.transform().SetLocalScale(Vec3(1.45f));
  eng::Transform& t = go.transform();
  // The blade's tip is the origin: placed at the touch, it cuts into the ground there.
  AddPart(t, "Blade", Shapes::RoundedBox(Vec3(0.26f, 0.32f, 0.035f), 0.015f), Palette::METAL,
          {Vec3(0, 0.14f, 0)});
  // The parts overlap slightly so no gap shows: the blade ends at 0.30, the socket spans 0.28 to
  // 0.40 and the handle starts at 0.38.
  AddPart(t, "Socket", Shapes::Cylinder(0.045f, 0.12f), Palette::Shade(Palette::METAL, 0.8f),
          {Vec3(0, 0.34f, 0)});
  AddPart(t, "Handle", Shapes::Cylinder(0.03f, 1.0f), Palette::WOOD, {Vec3(0, 0.88f, 0)});
  AddPart(t, "Grip", Shapes::Capsule(0.035f, 0.24f), Palette::CLOTH_RED,
          {Vec3(0, 1.4f, 0), Vec3(0, 0, 90)});
  return go;
}

eng::GameObject& BuildHand(eng::Transform& root, const char* name) {
  eng::GameObject& go = eng::GameObject::Create(name, &root);
  go.transform().SetLocalScale(Vec3(1.7f));
  // Leant toward the camera and to the side, the finger reads as pointing at the ground.
  go.transform().SetLocalEulerAngles(Vec3(-30.0f, 0.0f, 20.0f));
  eng::Transform& t = go.transform();
  // A white cartoon glove pointing down; the fingertip is the origin.
  const Color glove = Palette::CLOTH_WHITE;
  AddPart(t, "Finger", Shapes::Capsule(0.035f, 0.2f), glove, {Vec3(0, 0.09f, 0)});
  AddPart(t, "Palm", Shapes::Sphere(0.1f), glove,
          {Vec3(0.02f, 0.25f, 0), Vec3(0), Vec3(1, 1.1f, 0.7f)});
  AddPart(t, "Cuff", Shapes::Cylinder(0.075f, 0.06f), Palette::CLOTH_BLUE,
          {Vec3(0.03f, 0.37f, 0), Vec3(0, 0, -10)});
  // Starts hidden; whoever points with it has to switch it on.
  go.SetActive(false);
  return go;
}

eng::ParticleSystem& DirtBurstOn(eng::GameObject& go, bool play) {
  // The preset supplies the starting values and the lines below override them, so they have to
  // come after it.
  auto& ps = eng::AddParticlePreset(go, eng::ParticlePreset::Dust, play);
  ps.looping = false;
  ps.duration = 0.2f;
  // No steady stream: the nine particles of the single burst at time 0 are all that is emitted.
  ps.rateOverTime = 0.0f;
  ps.bursts = {{0.0f, 9}};
  ps.startLifetime = {0.5f, 0.9f};
  ps.startSpeed = {1.6f, 2.8f};
  ps.startSize = {0.07f, 0.15f};
  ps.gravityModifier = 0.7f;
  ps.emitterShape = eng::EmitterShape::Cone;
  ps.angle = 35.0f;
  ps.radius = 0.08f;
  ps.SetStartPalette({Palette::DIRT, Palette::Shade(Palette::DIRT, 0.75f), PIT_WALL});
  ps.sizeStart = 1.0f;
  ps.sizeEnd = 0.5f;
  ps.colorEnd = {1, 1, 1, 0.4f};
  return ps;
}

eng::GameObject& BuildDirtBurst() {
  eng::GameObject& go = eng::GameObject::Create("DirtBurst");
  DirtBurstOn(go, true);
  // The longest particle life is 0.9 s, so the last speck is gone before the object is removed.
  eng::Destroy(go, 1.2f);
  return go;
}

// The covering: a pile of autumn leaves that drops onto the hole when the bury animation runs.
// Each leaf is a kinematic body until the blast sets it free.
eng::Animator& BuildLeaves(eng::Transform& root) {
  eng::GameObject& pile = eng::GameObject::Create("Leaves", &root);
  eng::Transform& t = pile.transform();
  static const Color LEAF_COLOURS[] = {{0.95f, 0.55f, 0.15f, 1},
                                       {0.92f, 0.33f, 0.16f, 1},
                                       {0.98f, 0.78f, 0.22f, 1},
                                       {0.70f, 0.42f, 0.20f, 1},
                                       {0.86f, 0.25f, 0.22f, 1}};
  // The fixed seed repeats the same pile in every run.
  eng::Random rng(7);
  for (int i = 0; i < LEAF_COUNT; ++i) {
    // Even cover of the disc: sunflower spiral, with a little jitter.
    const float f = (static_cast<float>(i) + 0.5f) / LEAF_COUNT;
    // The square root spreads the leaves evenly by area: a quarter of them (f 0.25) fall within
    // half the radius, 0.625 of 1.25. Without it they would crowd the middle.
    const float r = 1.25f * std::sqrt(f) + rng.Range(-0.05f, 0.05f);
    // The golden angle in radians; successive leaves turn by it and do not line up in spokes.
    const float a = static_cast<float>(i) * 2.39996f;
    eng::GameObject& leaf = eng::GameObject::Create("Leaf", &t);
    // Before jitter the height falls from about 0.08 in the middle to 0.03 at the rim, which gives
    // the pile a slight mound.
    leaf.transform().SetLocalPosition(Vec3(
        r * std::cos(a), 0.03f + 0.05f * (1.0f - f) + rng.Range(0.0f, 0.04f), r * std::sin(a)));
    leaf.transform().SetLocalEulerAngles(
        Vec3(rng.Range(-12.0f, 12.0f), rng.Range(0.0f, 360.0f), rng.Range(-12.0f, 12.0f)));
    const Color c = LEAF_COLOURS[i % 5];
    AddPart(leaf.transform(), "Blade", Shapes::Sphere(0.2f, 10, 6), c,
            {Vec3(0), Vec3(0), Vec3(1.0f, 0.16f, 0.62f)});
    AddPart(leaf.transform(), "Vein", Shapes::Box(Vec3(0.34f, 0.012f, 0.02f)),
            Palette::Shade(c, 0.7f), {Vec3(0, 0.028f, 0)});
    // Collider and body sit on the same object, where ExplodeLeaf looks first when it gathers what
    // to push.
    leaf.AddComponent<eng::BoxCollider>().SetSize(Vec3(0.36f, 0.06f, 0.22f));
    auto& rb = leaf.AddComponent<eng::Rigidbody>();
    // Kinematic, so the leaf rides along with the animated pile instead of dropping through the
    // hole.
    rb.SetKinematic(true);
    rb.SetMass(1.0f);
  }
  auto clip = std::make_shared<eng::AnimationClip>("Bury", BURY_CLIP_SECONDS);
  // The pile comes down from 1.6 above its parent to level with it, and the last keys of all three
  // tracks leave it at rest, unturned and at full size.
  clip->Position("")
      .Add(0.0f, Vec3(0, 1.6f, 0))
      .Add(BURY_CLIP_SECONDS, Vec3(0), eng::KeyEase::Smooth);
  // Grows from 0.3 to slightly over full size at 0.98 s, then settles back to 1 by 1.4 s, like a
  // heap that spreads on landing.
  clip->Scale("")
      .Add(0.0f, Vec3(0.3f))
      .Add(BURY_CLIP_SECONDS * 0.7f, Vec3(1.08f), eng::KeyEase::Smooth)
      .Add(BURY_CLIP_SECONDS, Vec3(1.0f), eng::KeyEase::Smooth);
  clip->EulerRotation("")
      .Add(0.0f, Vec3(0, -90, 0))
      .Add(BURY_CLIP_SECONDS, Vec3(0), eng::KeyEase::Smooth);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddState("Bury", clip);
  auto& anim = pile.AddComponent<eng::Animator>(controller);
  // Out of sight through digging and dropping; BurySequence switches it on.
  pile.SetActive(false);
  return anim;
}

void BuildGarden(eng::Transform& root) {
  eng::GameObject& garden = eng::GameObject::Create("Garden", &root);
  eng::Transform& g = garden.transform();
  const float h = DIG_AREA_SIZE / 2;
  // The small slack absorbs rounding from 38 additions, which could otherwise yield a 39th strip
  // beyond the edge.
  for (float x = -LAWN_HALF_WIDTH; x < LAWN_HALF_WIDTH - 1e-3f; x += STRIPE) {
    // Sampled in the strip's middle, where a rounding error in x cannot tip it into the
    // neighbour's colour.
    const Color c = StripeColour(x + STRIPE / 2);
    // Strips entirely to the left or right of the dig area run the full depth. The four between
    // -1.7 and 1.7 are split into a back and a front piece, leaving the gap that BuildDigArea
    // covers.
    if (x + STRIPE <= -h + 1e-3f || x >= h - 1e-3f) {
      Lawn(g, c, x, x + STRIPE, LAWN_BACK, LAWN_FRONT);
    } else {  // the dig area takes the middle
      Lawn(g, c, x, x + STRIPE, LAWN_BACK, -h);
      Lawn(g, c, x, x + STRIPE, h, LAWN_FRONT);
    }
  }
  // Stepping stones: the victim's way across the garden, ending at the marked spot.
  for (int i = 0; i < 5; ++i) {
    // Runs from 0 to 0.8: the first stone lies at VICTIM_START, the last a fifth of the way short
    // of (1.9, 0, -1.6).
    const float f = static_cast<float>(i) / 5.0f;
    const Vec3 at = VICTIM_START + (Vec3(1.9f, 0, -1.6f) - VICTIM_START) * f;
    AddPart(g, "Stone", Shapes::Cylinder(0.22f, 0.03f, 14),
            Palette::Shade(Palette::FLOOR_TILE, 0.8f),
            {at + Vec3(0, 0.005f, 0), Vec3(0, f * 70.0f, 0), Vec3(1.0f, 1.0f, 0.75f)});
  }
  // A picket fence across the back and the garden's trees and shrubs.
  eng::GameObject& fence = eng::GameObject::Create("Fence", &g);
  fence.transform().SetLocalPosition(Vec3(0, 0, -7.5f));
  // Forty steps of 0.45 give 41 pickets; the extra 0.01 keeps the last one when rounding lands
  // just past 9.
  for (float x = -9.0f; x <= 9.01f; x += 0.45f)
    AddPart(fence.transform(), "Picket", Shapes::Box(Vec3(0.16f, 1.0f, 0.06f)),
            Palette::CLOTH_WHITE, {Vec3(x, 0.5f, 0)});
  // At 18.2 long the rails just cover the outer pickets, whose far edges are 18.16 apart, and they
  // sit on the side away from the hole.
  for (float y : {0.3f, 0.75f})
    AddPart(fence.transform(), "Rail", Shapes::Box(Vec3(18.2f, 0.08f, 0.05f)), Palette::CLOTH_WHITE,
            {Vec3(0, y, -0.05f)});
  Props::Tree(&g, 3.4f).transform().SetLocalPosition(Vec3(-3.6f, 0, -5.6f));
  Props::Tree(&g, 4.0f).transform().SetLocalPosition(Vec3(4.6f, 0, -6.6f));
  Props::Tree(&g, 3.0f).transform().SetLocalPosition(Vec3(-5.6f, 0, 1.5f));
  Props::Bush(&g, 1.1f).transform().SetLocalPosition(Vec3(-2.8f, 0, -2.8f));
  Props::Bush(&g, 1.3f).transform().SetLocalPosition(Vec3(4.4f, 0, -3.6f));
  Props::Bush(&g, 0.9f).transform().SetLocalPosition(Vec3(2.9f, 0, 2.4f));
  Props::Bush(&g, 0.8f).transform().SetLocalPosition(Vec3(-2.6f, 0, 2.6f));
  // Flowers dotted over the grass, away from the hole.
  static const Color PETALS[] = {{1.0f, 0.45f, 0.6f, 1},
                                 {1.0f, 0.9f, 0.3f, 1},
                                 {0.95f, 0.95f, 1.0f, 1},
                                 {0.65f, 0.5f, 1.0f, 1}};
  eng::Random rng(11);
  for (int i = 0; i < 34; ++i) {
    const Vec3 at(rng.Range(-4.5f, 4.5f), 0.0f, rng.Range(-6.5f, 4.5f));
    // Keeps a square of 1.9 each way clear, the dig area plus a margin. A spot inside it is
    // dropped, not drawn again, so 34 is the upper limit of flowers.
    if (std::abs(at.x) < h + 0.2f && std::abs(at.z) < h + 0.2f) continue;
    eng::GameObject& flower = eng::GameObject::Create("Flower", &g);
    flower.transform().SetLocalPosition(at);
    AddPart(flower.transform(), "Stem", Shapes::Cylinder(0.012f, 0.16f, 6), Palette::LEAF_DARK,
            {Vec3(0, 0.08f, 0)});
    AddPart(flower.transform(), "Bloom", Shapes::Sphere(0.055f, 8, 6), PETALS[i % 4],
            {Vec3(0, 0.17f, 0), Vec3(0), Vec3(1, 0.6f, 1)});
  }
}

}  // namespace mischief::dighole
