/*
 * Builds characters from looks and checks the results by measuring them: joints found by path,
 * mesh bounds, vertex colours and blend shape offsets. The face gets the closest attention, since
 * its shapes are set by name or by index, are cut coarser for small sizes and must move the right
 * feature the right way. Where geometry has no names, vertices are picked by colour or position.
 * The last tests cover repeatable random looks and changes of clothes, where one set of pieces is
 * active at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/scene/World.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/FaceMesh.h"

namespace mischief {
namespace {

using eng::Vec3;

// Lowest point of every mesh under a root, in world space.
float LowestPoint(eng::GameObject& root) {
  // A root without meshes returns this start value, which fails a check against the floor.
  float low = 1e9f;
  for (auto* r : root.GetComponentsInChildren<eng::MeshRenderer>()) {
    const eng::Bounds& b = r->mesh->bounds();
    const eng::Mat4& m = r->transform().localToWorldMatrix();
    // The three bits of i choose min or max on x, y and z, so the loop visits all eight corners of
    // the box; i = 5 takes max x, min y, max z. The corners are turned into world space one by
    // one, as a rotated part can have any of them lowest. The box may reach a little below the
    // real vertices.
    for (int i = 0; i < 8; ++i) {
      Vec3 c((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z);
      low = std::min(low, Vec3(m * eng::Vec4(c, 1)).y);
    }
  }
  return low;
}

TEST(CharacterTest, HasEveryDocumentedJointAndStandsOnTheGround) {
  eng::World world;
  CharacterLook child;
  child.age = AgeGroup::Child;
  child.build = BodyBuild::Round;
  child.hairStyle = HairStyle::Ponytail;
  CharacterLook slim;
  slim.build = BodyBuild::Slim;
  slim.skirt = true;
  // Default, round child and slim with a skirt: the joint paths and the floor contact must hold
  // for different proportions, not just for the default body.
  for (const CharacterLook& look : {CharacterLook{}, child, slim}) {
    Character c = CharacterBuilder(look).Build("Victim");
    eng::Transform& root = c.root->transform();
    for (const char* path : CharacterJoints::ALL) {
      eng::Transform* j = root.Find(path);
      ASSERT_NE(j, nullptr) << path;
      EXPECT_EQ(j->localScale(), Vec3(1.0f)) << path << ": joints carry no scale";
    }
    // The handles in Character and the path lookup must lead to the same transforms, or code using
    // one would move something other than code using the other.
    EXPECT_EQ(c.head.Get(), root.Find(CharacterJoints::HEAD));
    EXPECT_EQ(c.butt.Get(), root.Find(CharacterJoints::BUTT));
    EXPECT_EQ(c.armR.end.Get(), root.Find(CharacterJoints::HAND_R));
    EXPECT_EQ(c.legL.end.Get(), root.Find(CharacterJoints::FOOT_L));
    EXPECT_EQ(&c.face->transform(), root.Find(CharacterJoints::FACE));
    // Its right hand is on its right (+x), the butt behind (-z), the face in front (+z).
    EXPECT_GT(c.armR.end->position().x, 0.1f);
    EXPECT_LT(c.butt->position().z, c.hips->position().z);
    world.RunFrames(1);
    EXPECT_NEAR(LowestPoint(*c.root), 0.0f, 0.01f) << "soles on the floor";
    // Removed before the next look is built, so only one "Victim" stands in the world at a time.
    DestroyNow(*c.root);
  }
}

TEST(CharacterTest, ChildIsSmallerWithABiggerHead) {
  eng::World world;
  CharacterLook kid;
  kid.age = AgeGroup::Child;
  Character adult = CharacterBuilder().Build("Adult");
  Character child = CharacterBuilder(kid).Build("Child");
  EXPECT_LT(child.head->position().y, adult.head->position().y * 0.8f);
  // The lambda is called on the spot with the child. It divides the height of the face mesh by the
  // height of the head joint, so a child that was merely an adult scaled down would give the same
  // ratio as the adult and fail the comparison.
  const float headOverHeight = [](const Character& c) {
    return c.face->mesh->bounds().Size().y / c.head->position().y;
  }(child);
  EXPECT_GT(headOverHeight, adult.face->mesh->bounds().Size().y / adult.head->position().y);
}

TEST(CharacterTest, FaceShapesFollowTheSliderOrderAndSetByName) {
  eng::World world;
  Character c = CharacterBuilder().Build();
  const eng::Mesh& mesh = *c.face->mesh;
  // The sizes must match before the loop, which uses one index for both lists.
  ASSERT_EQ(mesh.blendShapes.size(), FaceShapes::NAMES.size());
  for (size_t i = 0; i < FaceShapes::NAMES.size(); ++i) {
    EXPECT_EQ(mesh.blendShapes[i].name, FaceShapes::NAMES[i]);
    const auto& d = mesh.blendShapes[i].deltaPositions;
    ASSERT_EQ(d.size(), mesh.VertexCount());
    // One vertex moving by more than a thousandth is enough; this catches a shape that exists by
    // name but has empty offsets.
    EXPECT_TRUE(std::any_of(d.begin(), d.end(), [](Vec3 v) { return glm::length(v) > 1e-3f; }))
        << mesh.blendShapes[i].name << " moves nothing";
  }
  // The index constants are tied to names here, so reordering the shapes without updating the
  // constants fails.
  EXPECT_EQ(mesh.blendShapes[FaceShapes::SMILE].name, "Smile");
  EXPECT_EQ(mesh.blendShapes[FaceShapes::EYES_CLOSED].name, "EyesClosed");

  const eng::Mesh* before = c.face->RenderMesh();
  // Copied by value, so a later change to the mesh behind `before` cannot alter the rest pose that
  // the checks below compare with.
  const std::vector<Vec3> rest = before->positions;
  EXPECT_TRUE(c.SetFace("Surprised", 100));
  EXPECT_FLOAT_EQ(c.FaceWeight("Surprised"), 100.0f);
  EXPECT_NE(c.face->RenderMesh()->positions, rest);
  EXPECT_FALSE(c.SetFace("NoSuchShape", 50));
  EXPECT_TRUE(c.SetFace("Surprised", 0));
  // Exact equality: back at weight 0 the face must return to the rest positions with no remainder
  // from the earlier weight.
  EXPECT_EQ(c.face->RenderMesh()->positions, rest);
}

// A face seen small is drawn from a coarser cut with the same shapes, which moves the same
// features the same way.
TEST(CharacterTest, SmallFacesAreCutCoarserWithTheSameShapes) {
  eng::World world;
  Character c = CharacterBuilder().Build();
  const eng::Mesh& full = *c.face->mesh;
  // Holds the triangle count of the last cut, so 150 px must have fewer than the full mesh and 60
  // px fewer again.
  size_t previous = full.TriangleCount();
  for (float pixels : {150.0f, 60.0f}) {
    const eng::Mesh& cut = full.ForScreenSize(pixels);
    ASSERT_LT(cut.TriangleCount(), previous) << pixels << " px";
    previous = cut.TriangleCount();
    ASSERT_EQ(cut.blendShapes.size(), full.blendShapes.size());
    for (size_t i = 0; i < full.blendShapes.size(); ++i)
      EXPECT_EQ(cut.blendShapes[i].name, full.blendShapes[i].name);
    // The overall size may differ by at most 2% of the full face's diagonal, so swapping cuts does
    // not visibly resize the head.
    EXPECT_NEAR(glm::length(cut.bounds().Size() - full.bounds().Size()), 0.0f,
                0.02f * glm::length(full.bounds().Size()));
    // The smile widens the mouth on both cuts alike.
    auto mouthWidth = [](const eng::Mesh& m, size_t shape) {
      // Measures the x span of the vertices the shape moves, at full weight. Vertices with an
      // offset under 1e-4 are left out, otherwise the width of the whole face would hide the
      // mouth.
      float lo = 1e9f, hi = -1e9f;
      for (size_t v = 0; v < m.VertexCount(); ++v) {
        const Vec3 p = m.positions[v] + m.blendShapes[shape].deltaPositions[v];
        if (glm::length(m.blendShapes[shape].deltaPositions[v]) < 1e-4f) continue;
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
      }
      return hi - lo;
    };
    EXPECT_NEAR(mouthWidth(cut, FaceShapes::SMILE), mouthWidth(full, FaceShapes::SMILE),
                0.05f * mouthWidth(full, FaceShapes::SMILE))
        << pixels << " px";
  }
  // Compares addresses: a large size must hand back the same mesh object, not an equal copy.
  EXPECT_EQ(&full.ForScreenSize(1000.0f), &full) << "seen large, the full face";
}

// Each feature moves where its shape says: checked on the mean motion of a group of vertices.
TEST(CharacterTest, ShapesMoveTheirFeatureTheRightWay) {
  const float R = 1.0f;
  // A strong green that stands apart from the skin colour, so brow vertices can be found by colour
  // alone.
  const eng::Color brow(0.2f, 0.9f, 0.2f, 1.0f);
  auto mesh = BuildFaceMesh(R, {eng::Color(0.9f, 0.7f, 0.6f, 1), brow});
  auto near = [](eng::Color a, eng::Color b) { return glm::length(a - b) < 0.12f; };
  using Pick = std::function<bool(Vec3 p, eng::Color c)>;
  const Pick pupils = [&](Vec3, eng::Color c) { return near(c, Palette::PUPIL); };
  const Pick browR = [&](Vec3 p, eng::Color c) { return near(c, brow) && p.x > 0; };
  const Pick browL = [&](Vec3 p, eng::Color c) { return near(c, brow) && p.x < 0; };
  // The mouth corners have no colour test, so a box picks them on both sides of the middle; its
  // limits hold for the radius of 1 used here.
  const Pick mouthCorners = [](Vec3 p, eng::Color) {
    return p.y < -0.25f && p.y > -0.6f && std::abs(p.x) > 0.12f && std::abs(p.x) < 0.35f;
  };
  struct Case {
    const char* shape;
    Pick pick;
    Vec3 direction;  // the mean motion must point this way (0: must not move)
  };
  const Case cases[] = {
      {"LookL", pupils, {-1, 0, 0}},     {"LookR", pupils, {1, 0, 0}},
      {"look up", pupils, {0, 1, 0}},    {"LookDown", pupils, {0, -1, 0}},
      {"BrowRUp", browR, {0, 1, 0}},     {"BrowRUp", browL, {0, 0, 0}},
      {"BrowLDown", browL, {0, -1, 0}},  {"Smile", mouthCorners, {0, 1, 0}},
      {"Sad", mouthCorners, {0, -1, 0}}, {"Angry", browR, {0, -1, 0}},
      {"Surprised", browL, {0, 1, 0}},
  };
  for (const Case& k : cases) {
    // The index is used unchecked, so each name in the table must be spelled exactly as the mesh
    // has it, "look up" included.
    const eng::BlendShape& s = mesh->blendShapes[mesh->BlendShapeIndex(k.shape)];
    Vec3 sum(0);
    int n = 0;
    for (size_t i = 0; i < mesh->VertexCount(); ++i)
      if (k.pick(mesh->positions[i], mesh->colors[i])) {
        sum += s.deltaPositions[i];
        ++n;
      }
    ASSERT_GT(n, 0) << k.shape;
    const Vec3 mean = sum / float(n);
    // A zero direction means the feature must stay still, as the left brow does under BrowRUp.
    // Otherwise the mean motion is projected on the direction and must exceed 2% of the radius: a
    // mean of (0.01, 0.05, 0) against up gives 0.05 and passes. Sideways drift is not judged.
    if (k.direction == Vec3(0))
      EXPECT_LT(glm::length(mean), 1e-5f) << k.shape;
    else
      EXPECT_GT(glm::dot(mean, k.direction), 0.02f * R) << k.shape;
  }
}

// Shut eyes: the front-most surface over each eye's middle is the lid (skin), not the pupil.
TEST(CharacterTest, ClosedEyesAreCoveredByTheLids) {
  const eng::Color skin(0.9f, 0.7f, 0.6f, 1);
  auto mesh = BuildFaceMesh(1.0f, {skin, Palette::HAIR_BLACK});
  // What a ray from straight in front hits first at (x, y): the colour of that triangle.
  auto frontColourAt = [&](const eng::Mesh& m, float x, float y) {
    float best = -1e9f;
    eng::Color c(0);
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                 d = m.positions[m.indices[t + 2]];
      // Twice the signed area of the triangle seen from the front. Near zero the triangle is
      // edge-on to the ray and the divisions below would blow up, so it is skipped.
      const float den = (b.y - d.y) * (a.x - d.x) + (d.x - b.x) * (a.y - d.y);
      if (std::abs(den) < 1e-12f) continue;
      const float u = ((b.y - d.y) * (x - d.x) + (d.x - b.x) * (y - d.y)) / den;
      const float v = ((d.y - a.y) * (x - d.x) + (a.x - d.x) * (y - d.y)) / den;
      // u, v and 1 - u - v are the weights of a, b and d; a negative one puts the point outside
      // the triangle.
      if (u < 0 || v < 0 || u + v > 1) continue;
      const float z = u * a.z + v * b.z + (1 - u - v) * d.z;
      // The face looks toward +z, so the greatest depth value is the surface nearest to the
      // viewer.
      if (z > best) {
        best = z;
        // Takes the colour of the triangle's first corner without blending, which allows the exact
        // comparison with skin below. Colours come from the original mesh; the shut copy shares
        // its vertex order.
        c = mesh->colors[m.indices[t]];
      }
    }
    return c;
  };
  // The second entry is a label for two shapes set together, not a shape name. That pair belongs
  // to the right eye, so the samples below are taken at +x only.
  for (const char* closing : {"EyesClosed", "EyeRDownBlink+EyeRUpBlink"}) {
    std::vector<float> w(mesh->blendShapes.size(), 0.0f);
    if (std::string(closing) == "EyesClosed")
      w[mesh->BlendShapeIndex("EyesClosed")] = 100;
    else
      w[mesh->BlendShapeIndex("EyeRDownBlink")] = w[mesh->BlendShapeIndex("EyeRUpBlink")] = 100;
    // Starts as a full copy, so the triangles are there to trace; the blended result goes into it
    // and `mesh` keeps the open eye for comparison.
    eng::Mesh shut = *mesh;
    mesh->ApplyBlendShapes(w, shut);
    // The right eye sits at +x; 0.1 above the middle is clear of the lash line.
    EXPECT_LT(frontColourAt(*mesh, 0.36f, 0.05f).r, 0.3f)
        << closing << ": the open eye shows its pupil";
    EXPECT_EQ(frontColourAt(shut, 0.34f, 0.15f), skin) << closing;
    EXPECT_EQ(frontColourAt(shut, 0.34f, 0.0f), skin) << closing;
  }
}

TEST(CharacterTest, SameSeedSameCharacterAndSeedsVary) {
  eng::World world;
  // Boils each mesh renderer down to name, vertex count, colour and position. The unequal weights
  // (1, 2, 4 and 1, 3, 7) make swapped channels or axes show up in the sum, and the list order
  // makes a different build order count as a difference.
  auto fingerprint = [](const Character& c) {
    std::vector<std::string> out;
    for (auto* r : c.root->GetComponentsInChildren<eng::MeshRenderer>()) {
      const eng::Color col = r->sharedMaterial()->color();
      const Vec3 p = r->transform().position();
      out.push_back(r->gameObject().name + ":" + std::to_string(r->mesh->VertexCount()) + ":" +
                    std::to_string(col.r + 2 * col.g + 4 * col.b) + ":" +
                    std::to_string(p.x + 3 * p.y + 7 * p.z));
    }
    return out;
  };
  EXPECT_EQ(CharacterLook::Random(42), CharacterLook::Random(42));
  Character a = CharacterBuilder().RandomLook(42).Build("A");
  Character b = CharacterBuilder().RandomLook(42).Build("B");
  EXPECT_EQ(fingerprint(a), fingerprint(b));
  EXPECT_EQ(a.face->mesh->positions, b.face->mesh->positions);
  EXPECT_EQ(a.face->mesh->colors, b.face->mesh->colors);

  // Sets keep distinct values only. Skins are told apart by their red channel, so two tones with
  // equal red count once; the limits of 5 and 4 ask for variety over 40 seeds, not for every
  // option.
  std::set<std::string> styles;
  std::set<float> skins;
  for (uint32_t seed = 0; seed < 40; ++seed) {
    CharacterLook l = CharacterLook::Random(seed);
    styles.insert(ToString(l.hairStyle));
    skins.insert(l.skin.r);
  }
  EXPECT_GE(styles.size(), 5u);
  EXPECT_GE(skins.size(), 4u);
}

TEST(CharacterTest, OutfitsAreChangesOfTheClothedPiecesOneShownAtATime) {
  eng::World world;
  CharacterLook look;
  look.shirt = Palette::CLOTH_RED;
  look.pants = Palette::CLOTH_DENIM;
  look.longSleeves = true;
  const Outfit vest{
      .shirt = Palette::CLOTH_WHITE, .pants = Palette::CLOTH_DENIM, .sleeveless = true};
  // A shirt in the skin colour stands for a bare chest, so the torso piece is still there and only
  // its colour changes.
  const Outfit pants{
      .shirt = look.skin, .pants = Palette::CLOTH_PINK, .shorts = true, .sleeveless = true};
  Character c = CharacterBuilder(look).Outfits({vest, pants}).Build("Duellist");
  // The look itself is outfit 0 and the changes follow in the order given: vest is 1, pants is 2.
  ASSERT_EQ(c.outfits.size(), 3u);
  // Returns the colour of the first piece with that name; paired pieces such as thighs share one.
  // ADD_FAILURE records the miss and lets the lambda return a value, which FAIL could not do here.
  auto colourOf = [&](size_t outfit, const std::string& piece) {
    for (const auto& p : c.outfits[outfit])
      if (p->name == piece) return p->GetComponent<eng::MeshRenderer>()->sharedMaterial()->color();
    ADD_FAILURE() << piece << " missing from outfit " << outfit;
    return eng::Color(0.0f);
  };
  // Each outfit has the same clothed pieces: torso, hips, butt, two thighs, shins, arms.
  for (const auto& o : c.outfits) EXPECT_EQ(o.size(), c.outfits[0].size());
  EXPECT_EQ(colourOf(0, "TorsoMesh"), Palette::CLOTH_RED);
  EXPECT_EQ(colourOf(0, "ForearmMesh"), Palette::CLOTH_RED);  // long sleeves
  EXPECT_EQ(colourOf(1, "TorsoMesh"), Palette::CLOTH_WHITE);
  EXPECT_EQ(colourOf(1, "UpperArmMesh"), look.skin);
  EXPECT_EQ(colourOf(1, "ThighMesh"), Palette::CLOTH_DENIM);
  EXPECT_EQ(colourOf(2, "TorsoMesh"), look.skin);
  EXPECT_EQ(colourOf(2, "HipsMesh"), Palette::CLOTH_PINK);
  EXPECT_EQ(colourOf(2, "ShinMesh"), look.skin);  // shorts
  auto shown = [&](size_t k) {
    int n = 0;
    for (const auto& p : c.outfits[k]) n += p->activeSelf();
    return n;
  };
  EXPECT_EQ(shown(0), int(c.outfits[0].size()));
  EXPECT_EQ(shown(1) + shown(2), 0);
  EXPECT_TRUE(c.Wear(2));
  EXPECT_EQ(shown(0) + shown(1), 0);
  EXPECT_EQ(shown(2), int(c.outfits[2].size()));
  // With three outfits the last valid index is 2. Wear refuses 3 and must leave the current
  // clothes on, rather than hide them first and then find nothing to show.
  EXPECT_FALSE(c.Wear(3));
  EXPECT_EQ(shown(2), int(c.outfits[2].size()));

  // Without changes nothing is doubled.
  Character plain = CharacterBuilder(look).Build("Plain");
  EXPECT_TRUE(plain.outfits.empty());
  int torsos = 0;
  for (auto* r : plain.root->GetComponentsInChildren<eng::MeshRenderer>(true))
    torsos += r->gameObject().name == "TorsoMesh";
  EXPECT_EQ(torsos, 1);
}

}  // namespace
}  // namespace mischief
